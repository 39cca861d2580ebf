// Every window of the four programs, each in the state with its longest texts, on a real X
// server with a window manager: every text can be read in full.
#include "Dialog.h"
#include "DownloadFixture.h"
#include "EllReg.h"
#include "Form1.h"
#include "Form2.h"
#include "Form3.h"
#include "Form4.h"
#include "Form5.h"
#include "Form6.h"
#include "QtPromptService.h"
#include "ReferenceDatabase.h"
#include "ScopedHome.h"
#include "TextFitCheck.h"
#include "mervane/Form1.h"
#include "openwin.h"
#include "ostrel/Form1.h"
#include "ostrel/Form2.h"
#include "ostrel/OstrelServices.h"
#include "picker/Form1.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <functional>

namespace {
constexpr int ShowWaitMs = 20000;

// The visible window of that class, once there is one.
template <typename Window>
Window* shownWindow()
{
    Window* found = nullptr;
    (void)QTest::qWaitFor(
        [&] {
            for (QWidget* window : QApplication::topLevelWidgets()) {
                if (auto* candidate = qobject_cast<Window*>(window);
                    candidate && window->isVisible())
                    found = candidate;
            }
            return found != nullptr;
        },
        ShowWaitMs);
    return found;
}

// What a window shows once the window manager has framed it.
QStringList faultsOnceShown(QWidget* window)
{
    // Generous: a window manager on a loaded machine (the sanitized run) can take seconds.
    // Under heavy load, a window shown again at a new size (about after history) was at times
    // left unexposed to Qt for good, though Qt showed it and gave it the focus; one that has
    // shown before is checked all the same.
    static QSet<const QWidget*> shownBefore;
    if (!QTest::qWaitForWindowExposed(window, ShowWaitMs) &&
        !(shownBefore.contains(window) && window->isVisible()))
        return {QStringLiteral("the window never showed")};
    if (!shownBefore.contains(window)) {
        shownBefore.insert(window);
        QObject::connect(window, &QObject::destroyed, [window] { shownBefore.remove(window); });
    }
    // The frame comes a moment after the window shows; where it is not known in time, the
    // title is checked against the style's title bar.
    (void)QTest::qWaitFor(
        [window] {
            const QRect frame = window->frameGeometry();
            return frame.contains(window->geometry()) && frame.height() > window->height();
        },
        1000);
    QCoreApplication::processEvents();
    return TextFitCheck::faultsOf(window) + TextFitCheck::titleFaultsOf(window);
}

// Checks every message box as it shows, then answers it with OK or Yes: everything the
// commands touch lies in a temporary folder.
class MessageBoxWatch
{
public:
    MessageBoxWatch()
    {
        timer_.setInterval(20);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || box == answering_)
                return;
            answering_ = box;
            const QStringList found = faultsOnceShown(box);
            shown << box->windowTitle();
            for (const QString& fault : found)
                faults << box->windowTitle() + QStringLiteral(": ") + fault;
            QAbstractButton* yes = box->button(QMessageBox::Ok);
            (yes ? yes : box->button(QMessageBox::Yes))->click();
        });
        timer_.start();
    }

    QStringList shown;
    QStringList faults;

private:
    QTimer timer_;
    QPointer<QMessageBox> answering_;
};
} // namespace

class TextFitTest : public DownloadFixture
{
protected:
    void SetUp() override
    {
        if (qEnvironmentVariable("QUORVEL_DESKTOP").isEmpty())
            GTEST_SKIP() << "needs an X server: run through run-under-xvfb";
        DownloadFixture::SetUp();
        // The installed satellite lists with a few notes, and a sky-chart folder with the
        // sample element files.
        const QString lists = program() + QStringLiteral("/text files for tle");
        QDir().mkpath(lists);
        const QDir installed(QStringLiteral(QUORVEL_PROGRAM_DIR "/text files for tle"));
        for (const QString& name : installed.entryList(QDir::Files))
            QFile::copy(installed.filePath(name), lists + QLatin1Char('/') + name);
        ReferenceDatabase notes(program());
        notes.AppendRecord(QStringLiteral("25544 ISS (ZARYA)"),
                           QStringLiteral("The International Space Station.\r\nCrewed since "
                                          "November 2000; easily seen at dusk and dawn."));
        const QString ciel = temp.filePath(QStringLiteral("ciel"));
        QDir().mkpath(ciel + QStringLiteral("/cat/satellites"));
        const QDir samples(QStringLiteral(QUORVEL_TEST_DATA "/tle"));
        for (const QString& name : samples.entryList({QStringLiteral("*.txt")}, QDir::Files)) {
            QFile::copy(samples.filePath(name), ciel + QStringLiteral("/cat/satellites/") +
                                                    name.chopped(3) + QStringLiteral("tle"));
        }
        settings.setString(EllReg::SkyChartKey, EllReg::InstallDirValue, ciel);
        services.prompts = &quorvelPrompts;
        // A daily download that cannot be saved, where a user's settings file would be: the
        // scheduler says so below its calendar.
        QFile blocker(temp.filePath(QStringLiteral("config")));
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
        services.ownSettingsFile = temp.filePath(QStringLiteral("config/quorvel/quorvel.conf"));
        editorServices.prompts = &ostrelPrompts;
        editorServices.clipboard = &clipboard;
        editorServices.programFolder = services.programFolder;
        form1 = std::make_unique<Form1>(services, downloads());
    }

    QString program() const { return services.programFolder.path(); }

    Form3* about(const std::function<void()>& command)
    {
        command();
        return form1->findChild<Form3*>();
    }

    // "Clear files" puts the notes into a trash of the test's own.
    const ScopedHome home{temp.path()};
    const ScopedVariable dataHome{"XDG_DATA_HOME", temp.filePath(QStringLiteral("data"))};
    QtPromptService quorvelPrompts{QStringLiteral("Quorvel")};
    QtPromptService ostrelPrompts{QStringLiteral("Ostrel")};
    ostrel::OstrelServices editorServices;
    std::unique_ptr<Form1> form1;
};

TEST_F(TextFitTest, EveryTextOfEveryWindowCanBeReadInFull)
{
    MessageBoxWatch boxes;
    ostrel::Form1 entry(editorServices);
    picker::Form1 pick(picker::ElementFolders({services.programFolder.path()}),
                       services.programFolder, quorvelPrompts);
    mervane::Form1 titles(services.programFolder, quorvelPrompts);

    const struct
    {
        const char* name;
        std::function<QWidget*()> show;
    } windows[] = {
        {"splash",
         [&] {
             form1->splash()->showAtStart();
             return form1->splash();
         }},
        {"main window with a satellite's notes",
         [&] {
             form1->splash()->Command1->click();
             form1->List1->item(1)->setSelected(true);
             form1->List1->item(26)->setSelected(true);
             // Its first entry: the station is in both lists, and the breakdown takes one.
             for (int row = 0; row < form1->List2->count(); ++row) {
                 if (form1->List2->item(row)->text().startsWith(QStringLiteral("25544"))) {
                     form1->List2->item(row)->setSelected(true);
                     break;
                 }
             }
             return form1.get();
         }},
        {"status window after a run",
         [&] {
             form1->Text3->setText(target());
             form1->Command1_Click();
             Dialog* status = shownWindow<Dialog>();
             if (status && !QTest::qWaitFor([status] { return status->OKButton->isEnabled(); }))
                 ADD_FAILURE() << "the download did not end";
             return status;
         }},
        {"breakdown",
         [&] {
             form1->actTLEShow->trigger();
             return shownWindow<Form6>();
         }},
        {"search results",
         [&] {
             form1->Text2->setText(QStringLiteral("oscar"));
             form1->Command2_Click();
             return shownWindow<Form2>();
         }},
        {"scheduler with a daily download it could not save",
         [&] {
             form1->Command4->click();
             Form4* scheduler = form1->scheduler();
             scheduler->List1->item(1)->setSelected(true);
             scheduler->Check3->setChecked(true);
             scheduler->Text1->setText(QStringLiteral("1/1/2026"));
             scheduler->Text2->setText(QStringLiteral("12:00:05"));
             scheduler->Text3->setText(target());
             scheduler->Command3->click();
             return scheduler;
         }},
        {"folder chooser",
         [&] {
             form1->Label6_Click();
             return shownWindow<Form5>();
         }},
        {"about, the first time", [&] { return about([&] { form1->actAbout->trigger(); }); }},
        {"history", [&] { return about([&] { form1->actHistory->trigger(); }); }},
        {"about after history", [&] { return about([&] { form1->actAbout->trigger(); }); }},
        {"readme", [&] { return about([&] { form1->actReadme->trigger(); }); }},
        {"about after readme", [&] { return about([&] { form1->actAbout->trigger(); }); }},
        {"Ostrel entry window",
         [&] {
             clipboard.value = QStringLiteral("25544 ISS (ZARYA)");
             entry.start();
             return &entry;
         }},
        {"Ostrel data editor",
         [&] {
             entry.Command2_Click();
             return entry.form2();
         }},
        {"picker",
         [&] {
             pick.show();
             return &pick;
         }},
        {"mervane",
         [&] {
             titles.show();
             return &titles;
         }},
    };
    for (const auto& window : windows) {
        QWidget* shown = window.show();
        ASSERT_NE(shown, nullptr) << window.name
                                  << "; messages shown: " << qPrintable(boxes.shown.join(", "));
        const QStringList faults = faultsOnceShown(shown);
        EXPECT_TRUE(faults.isEmpty()) << window.name << ":\n  " << qPrintable(faults.join("\n  "));
        if (shown != form1.get())
            shown->hide();
    }
    EXPECT_TRUE(boxes.faults.isEmpty()) << qPrintable(boxes.faults.join('\n'));
}

TEST_F(TextFitTest, EveryMessageBoxShowsItsTitleAndTextInFull)
{
    MessageBoxWatch boxes;
    ostrel::Form1 entry(editorServices);
    mervane::Form1 titles(services.programFolder, quorvelPrompts);
    form1->splash()->Command1->click();

    const struct
    {
        const char* context; // where the title is translated; none for a program's name
        const char* title;
        std::function<void()> ask;
        const char* followedBy = nullptr; // the title of a message that comes after it
    } messages[] = {
        {"SatelliteSearch", "Error in finding search criteria",
         [&] {
             form1->Text2->clear();
             form1->Command2_Click();
         }},
        {"ExtensionChoice", "Query file extension change", [&] { form1->Check1->click(); }},
        {"ArmingCheck", "Information Entry Error",
         [&] {
             form1->Command4->click();
             form1->scheduler()->Command3->click();
         }},
        {"ArmingCheck", "Download confirm",
         [&] {
             Form4* scheduler = form1->scheduler();
             scheduler->List1->item(1)->setSelected(true);
             scheduler->Text1->setText(QStringLiteral("31/12/2026"));
             scheduler->Text2->setText(QStringLiteral("23:59:59"));
             scheduler->Text3->setText(target());
             scheduler->Command3->click();
         }},
        {nullptr, "Ostrel",
         [&] {
             clipboard.value = QStringLiteral("25544 ISS (ZARYA)");
             entry.start();
             entry.Command1_Click();
         }},
        {"ostrel::Form1", "Data entry error",
         [&] {
             entry.findChild<QLineEdit*>(QStringLiteral("txtTitle"))->setText(QStringLiteral("x"));
             entry.findChild<QPlainTextEdit*>(QStringLiteral("txtInfo"))->clear();
             entry.Command1_Click();
         }},
        {nullptr, "Quorvel",
         [&] {
             titles.Command1->click();
             titles.Command2->click();
         }},
        // Last: it deletes the notes the editor's messages need.
        // Then where the files went.
        {"ClearFilesCommand", "Destroy all DAT files?", [&] { form1->actClear->trigger(); },
         "Quorvel"},
    };
    for (const auto& message : messages) {
        const qsizetype before = boxes.shown.size();
        message.ask();
        EXPECT_EQ(boxes.shown.size(), before + (message.followedBy ? 2 : 1)) << message.title;
        if (boxes.shown.size() > before) {
            EXPECT_EQ(boxes.shown.at(before),
                      message.context ? QCoreApplication::translate(message.context, message.title)
                                      : QString::fromUtf8(message.title));
        }
        if (message.followedBy && boxes.shown.size() > before + 1) {
            EXPECT_EQ(boxes.shown.last(), QString::fromUtf8(message.followedBy));
        }
    }
    EXPECT_TRUE(boxes.faults.isEmpty()) << qPrintable(boxes.faults.join('\n'));
}
