// Every window of the four programs, made once in English and once in each translated
// language: no caption is left as it reads in English, but for names, addresses and units.
#include "Form1.h"
#include "Form2.h"
#include "Form3.h"
#include "Form4.h"
#include "Form5.h"
#include "InfoTexts.h"
#include "QuorvelFixture.h"
#include "UserLanguage.h"
#include "mervane/Form1.h"
#include "openwin.h"
#include "ostrel/Form1.h"
#include "ostrel/Form2.h"
#include "ostrel/OstrelServices.h"
#include "picker/Form1.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMap>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QTranslator>
#include <functional>
#include <memory>

namespace {
// Texts that read the same in every language.
const QStringList SameEverywhere = {
    QStringLiteral("Quorvel"),      QStringLiteral("Ostrel"),
    QStringLiteral("Celestrak"),    QStringLiteral("Varnel"),
    QStringLiteral("OK"),           QStringLiteral("Version 2.0.0"),
    QStringLiteral("Quorvel V2.0"), QStringLiteral("Copyright 2002-2003 Quorvel"),
};

// Puts the programs in a language as the desktop would name it; empty for English.
void speak(const QString& language)
{
    // Every translator already on the application is removed and deleted before the next one is
    // installed. Without this, the previous language's texts could still answer for the new one.
    for (QTranslator* translator : qApp->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    // The locale names the months of the calendar, as the desktop's does.
    QLocale::setDefault(language.isEmpty() ? QLocale::c() : QLocale(language));
    // LANGUAGE is emptied so that an earlier value cannot outrank LC_ALL. For "fr", LC_ALL becomes
    // "fr.UTF-8", and for English it becomes "C".
    qputenv("LANGUAGE", "");
    qputenv("LC_ALL",
            language.isEmpty() ? QByteArray("C") : (language + QStringLiteral(".UTF-8")).toUtf8());
    // Installation comes after the locale and both variables are set, so anything it reads from
    // them already names the new language. The translations folder is looked up from the installed
    // program directory.
    UserLanguage::install(UserLanguage::translationsFolderOf(QStringLiteral(QUORVEL_PROGRAM_DIR)));
}

// The calendar's month names are the locale's, and some read the same in English (April).
QStringList monthNamesOf(const QString& language)
{
    // Each month adds both its format name and its standalone name, so the list holds 24 entries,
    // some possibly alike. These texts come from the locale, so a calendar caption that matches
    // one of them is excused.
    QStringList names;
    for (int month = 1; month <= 12; ++month)
        names << QLocale(language).monthName(month) << QLocale(language).standaloneMonthName(month);
    return names;
}

// A caption made only of digits, punctuation or nothing at all cannot be left untranslated, so
// such captions are never reported.
bool hasLetters(const QString& text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.isLetter(); });
}

// Every caption a person reads or hears in the window, in a fixed order: titles, labels,
// buttons, menus and what a screen reader says.
QStringList captionsOf(QWidget* window)
{
    // The test compares the English and translated lists entry by entry, so building the same
    // window twice must give the same number of captions in the same order.
    QStringList captions;
    // These three texts are added for every widget even when they are empty, so the count does not
    // depend on which ones a translation fills in.
    const auto spoken = [&captions](QWidget* widget) {
        captions << widget->accessibleName() << widget->accessibleDescription()
                 << widget->toolTip();
    };
    captions << window->windowTitle();
    spoken(window);
    // findChildren searches recursively, so nested widgets are read too. Each widget adds at most
    // one text of its own, checked in order as a label, then a button, then a menu.
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        spoken(widget);
        if (auto* label = qobject_cast<QLabel*>(widget))
            captions << label->text();
        else if (auto* button = qobject_cast<QAbstractButton*>(widget))
            captions << button->text();
        else if (auto* menu = qobject_cast<QMenu*>(widget))
            captions << menu->title();
    }
    // Actions are read after all widgets. A menu adds only its title above, so the texts of its
    // entries reach the list here.
    for (QAction* action : window->findChildren<QAction*>())
        captions << action->text() << action->toolTip();
    return captions;
}
} // namespace

// The fixture builds the programs' windows against the fixture's services, plus a separate set of
// services for the Ostrel editor.
class TranslatedWindowsTest : public QuorvelFixture
{
protected:
    void SetUp() override
    {
        // The installed element lists are copied into the test's program folder, so windows that
        // list them find the same files in every language.
        const QString lists = program() + QStringLiteral("/text files for tle");
        QDir().mkpath(lists);
        const QDir installed(QStringLiteral(QUORVEL_PROGRAM_DIR "/text files for tle"));
        for (const QString& name : installed.entryList(QDir::Files))
            QFile::copy(installed.filePath(name), lists + QLatin1Char('/') + name);
        // The editor's services share the fixture's prompts, clipboard and program folder, so the
        // Ostrel windows work on the same folder as the main program.
        editorServices.prompts = &prompts;
        editorServices.clipboard = &clipboard;
        editorServices.programFolder = services.programFolder;
    }

    // English is restored after each test, so a later test in the same process does not start in
    // French or German.
    void TearDown() override { speak(QString()); }

    QString program() const { return services.programFolder.path(); }

    ostrel::OstrelServices editorServices;
};

TEST_F(TranslatedWindowsTest, NoCaptionIsLeftInEnglish)
{
    using Captions = std::function<QStringList()>;
    // Each call of the returned function builds a new main window and clicks the splash's Command1
    // to get past it. It then lets `open` choose which window to read. The main window lives only
    // inside the call, so every window it opened is gone before the next reading.
    const auto ofMain = [this](const std::function<QWidget*(Form1&)>& open) -> Captions {
        return [this, open] {
            Form1 form1(services, downloads());
            form1.splash()->Command1->click();
            return captionsOf(open(form1));
        };
    };
    // Each row names a window for failure messages and holds the function that builds that window
    // and reads its captions.
    const struct
    {
        const char* name;
        Captions captions;
    } windows[] = {
        {"splash",
         [this] {
             Form1 form1(services, downloads());
             // showAtStart is called so the splash is read as it looks when the program starts,
             // rather than as it is left after being passed.
             form1.splash()->showAtStart();
             return captionsOf(form1.splash());
         }},
        {"main window with its menus", ofMain([](Form1& form1) { return &form1; })},
        {"scheduler", ofMain([](Form1& form1) -> QWidget* {
             form1.Command4->click();
             return form1.scheduler();
         })},
        {"folder chooser", ofMain([](Form1& form1) -> QWidget* {
             // Label6_Click opens the folder chooser, which is then found as a child of the main
             // window.
             form1.Label6_Click();
             return form1.findChild<Form5*>();
         })},
        {"about", ofMain([](Form1& form1) -> QWidget* {
             form1.actAbout->trigger();
             return form1.findChild<Form3*>();
         })},
        {"search results", ofMain([](Form1& form1) -> QWidget* {
             // A search has to be run for Form2 to exist, so a query is typed and the search
             // button's handler is called directly.
             form1.Text2->setText(QStringLiteral("oscar"));
             form1.Command2_Click();
             return form1.findChild<Form2*>();
         })},
        {"Ostrel entry window and data editor",
         [this] {
             ostrel::Form1 entry(editorServices);
             entry.start();
             entry.Command2_Click();
             // The entry window's captions come before the data editor's, which keeps the combined
             // list in the same order in both languages.
             return captionsOf(&entry) + captionsOf(entry.form2());
         }},
        {"picker",
         [this] {
             // The picker is given the program folder as its only element folder.
             picker::Form1 pick(picker::ElementFolders({services.programFolder.path()}),
                                services.programFolder, prompts);
             return captionsOf(&pick);
         }},
        {"mervane",
         [this] {
             mervane::Form1 titles(services.programFolder, prompts);
             return captionsOf(&titles);
         }},
    };
    // Each window is rebuilt in English before each language. This resets the translators, so the
    // English list never carries texts left over from French.
    for (const QString& language : {QStringLiteral("fr"), QStringLiteral("de")}) {
        for (const auto& window : windows) {
            speak(QString());
            const QStringList english = window.captions();
            speak(language);
            const QStringList translated = window.captions();
            // If the counts differ, the lists cannot be paired by index, so this window's check
            // stops here instead of reporting misleading mismatches.
            ASSERT_EQ(translated.size(), english.size()) << window.name;
            const QStringList months = monthNamesOf(language);
            QStringList left;
            for (qsizetype i = 0; i < english.size(); ++i) {
                // A caption is reported only if it reads the same in both languages, contains a
                // letter, is not one of the words that never change, and is not a month name of
                // that language. For example, German "April" equals the English name, so it
                // passes.
                if (translated.at(i) == english.at(i) && hasLetters(english.at(i)) &&
                    !SameEverywhere.contains(english.at(i)) && !months.contains(english.at(i)))
                    left << english.at(i);
            }
            // All captions left untranslated in one window are printed together, one per line,
            // under the language and the window's name.
            EXPECT_TRUE(left.isEmpty()) << qPrintable(language) << ", " << window.name << ":\n  "
                                        << qPrintable(left.join(QStringLiteral("\n  ")));
        }
    }
}

// picker's and mervane's windows are titled as their menu entries name the programs, in each
// language.
TEST_F(TranslatedWindowsTest, ToolWindowsAreTitledAsTheirMenuEntries)
{
    // The install script is read as text; it holds each tool's menu entry with its names in every
    // language.
    QFile install(QStringLiteral(QUORVEL_SOURCE_DIR "/cmake/Install.cmake"));
    ASSERT_TRUE(install.open(QIODevice::ReadOnly | QIODevice::Text));
    const QString entries = QString::fromUtf8(install.readAll());
    // program|name|comment|French name|French comment|German name|German comment
    const auto namesOf = [&entries](const char* program) {
        const QRegularExpressionMatch entry =
            QRegularExpression(QStringLiteral("\"%1\\|([^\"]*)\"").arg(QLatin1String(program)))
                .match(entries);
        const QStringList fields = entry.captured(1).split(QLatin1Char('|'));
        return fields.size() == 6 ? QMap<QString, QString>{{"fr", fields[2]}, {"de", fields[4]}}
                                  : QMap<QString, QString>{};
    };
    const QMap<QString, QString> pickerNames = namesOf("picker");
    const QMap<QString, QString> mervaneNames = namesOf("mervane");
    ASSERT_EQ(pickerNames.size(), 2);
    ASSERT_EQ(mervaneNames.size(), 2);
    for (const QString& language : {QStringLiteral("fr"), QStringLiteral("de")}) {
        // The language is set before the windows are built, so their titles are given in that
        // language from the start.
        speak(language);
        const picker::Form1 pick(picker::ElementFolders({services.programFolder.path()}),
                                 services.programFolder, prompts);
        const mervane::Form1 titles(services.programFolder, prompts);
        EXPECT_EQ(pick.windowTitle(), pickerNames.value(language));
        EXPECT_EQ(titles.windowTitle(), mervaneNames.value(language));
    }
}

// The Readme names the buttons by the words on them.
TEST_F(TranslatedWindowsTest, TheReadmeNamesTheButtonsAsTheWindowsShowThem)
{
    // The '&' marking a keyboard shortcut is not shown on the button, so it is removed before the
    // button's text is looked for in the Readme.
    const auto shown = [](const QAbstractButton* button) {
        return button->text().remove(QLatin1Char('&'));
    };
    for (const QString& language : {QStringLiteral("fr"), QStringLiteral("de")}) {
        speak(language);
        // The same path as a real search (past the splash, type a query, run it) is what opens the
        // results window, whose Command1 is checked too.
        Form1 form1(services, downloads());
        form1.splash()->Command1->click();
        form1.Text2->setText(QStringLiteral("oscar"));
        form1.Command2_Click();
        const Form2* results = form1.findChild<Form2*>();
        ASSERT_NE(results, nullptr);
        // The Readme is read after the language is set, in the same step as the buttons it is
        // compared with.
        const QString readme = InfoTexts::readme();
        for (const QAbstractButton* button :
             {static_cast<const QAbstractButton*>(form1.Command1),
              static_cast<const QAbstractButton*>(form1.Command2),
              static_cast<const QAbstractButton*>(results->Command1)})
            EXPECT_TRUE(readme.contains(shown(button)))
                << qPrintable(language) << ": " << qPrintable(shown(button));
    }
}

// The tray menu's Close ends the program as Exit Program does, and says so in the same word.
TEST_F(TranslatedWindowsTest, TheTraysCloseSaysWhatExitProgramSays)
{
    for (const QString& language : {QStringLiteral("fr"), QStringLiteral("de")}) {
        speak(language);
        Form1 form1(services, downloads());
        // Only Command3's text has its shortcut marker removed; the tray action's text must equal
        // it exactly.
        EXPECT_EQ(form1.actClose->text(), form1.Command3->text().remove(QLatin1Char('&')))
            << qPrintable(language);
    }
}
