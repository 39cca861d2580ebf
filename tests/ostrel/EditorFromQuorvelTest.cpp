// quorvel and the real Ostrel program on one X server: quorvel hands the selected satellite's
// name over the clipboard, and the notes Ostrel adds show on quorvel's information page.
#include "Form1.h"
#include "HtmlView.h"
#include "QtClipboard.h"
#include "QtProcessLauncher.h"
#include "QuorvelFixture.h"
#include "XdoTool.h"

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QTest>
#include <csignal>

namespace {
constexpr int Stations = 26;
const QString IssEntry = QStringLiteral("25544 ISS (ZARYA)             ");
const QString EntryWindow = QStringLiteral("^Satellite Reference Entry Window$");
constexpr int StartTimeoutMs = 20000;

QStringList entryWindows()
{
    return XdoTool::windowsNamed(EntryWindow);
}

QByteArray readBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}
} // namespace

class EditorFromQuorvelTest : public QuorvelFixture
{
protected:
    void SetUp() override
    {
        if (qEnvironmentVariable("QUORVEL_DESKTOP").isEmpty())
            GTEST_SKIP() << "needs an X server: run through run-under-xvfb";
        // A program folder of its own: the real editor beside the installed satellite lists.
        const QDir program(services.programFolder.path());
        ASSERT_TRUE(QFile::copy(QStringLiteral(OSTREL_PROGRAM), program.filePath("Ostrel")));
        const QDir installed(QStringLiteral(QUORVEL_PROGRAM_DIR "/text files for tle"));
        ASSERT_TRUE(program.mkpath("text files for tle"));
        for (const QString& name : installed.entryList(QDir::Files)) {
            ASSERT_TRUE(QFile::copy(installed.filePath(name),
                                    program.filePath("text files for tle/" + name)));
        }
        services.clipboard = &realClipboard;
        services.launcher = &realLauncher;
        form = std::make_unique<Form1>(services, downloads());
        form->showMaximized();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }

    // An editor the test left running is ended by its process id.
    void TearDown() override
    {
        for (const QString& window : entryWindows()) {
            if (const int pid = XdoTool::processOf(window); pid > 0)
                ::kill(pid, SIGTERM);
        }
    }

    void selectIss()
    {
        form->List2->clearSelection();
        const QList<QListWidgetItem*> found = form->List2->findItems(IssEntry, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        found.first()->setSelected(true);
    }

    QString file(const QString& name) const { return services.programFolder.file(name); }

    QtClipboard realClipboard;
    QtProcessLauncher realLauncher;
    std::unique_ptr<Form1> form;
};

TEST_F(EditorFromQuorvelTest, EscapeOpensTheEditorWithTheSelectedNameAndItsNotesShowInQuorvel)
{
    form->List1->item(Stations)->setSelected(true);
    selectIss();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !form->wb1->toPlainText().contains("25544"); }));

    // Escape in quorvel: the name goes on the clipboard and the editor starts. The waits keep
    // this program's events flowing, so it can hand the clipboard over.
    QTest::keyClick(form->List2, Qt::Key_Escape);
    QString editor;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const QStringList found = entryWindows();
            editor = found.isEmpty() ? QString() : found.last();
            return !editor.isEmpty();
        },
        StartTimeoutMs))
        << "Ostrel's entry window did not open";
    EXPECT_TRUE(prompts.shown.isEmpty());

    // The user types the details after the template and adds them with Ctrl+Enter.
    XdoTool::activate(editor);
    XdoTool::type(QStringLiteral("Crew of 7"));
    XdoTool::key(QStringLiteral("ctrl+Return"));
    const QByteArray index = "\"25544 ISS (ZARYA)\",1,82\r\n";
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return readBytes(file("lookup.dat")) == index; }, StartTimeoutMs))
        << readBytes(file("lookup.dat")).toStdString();
    EXPECT_EQ(readBytes(file("datafile.dat")), "Name: 25544 ISS (ZARYA)\r\nCatalog Number: \r\n"
                                               "Details about the satellite: Crew of 7\r\n");

    // The next selection of the satellite in quorvel shows the notes.
    selectIss();
    EXPECT_TRUE(QTest::qWaitFor([&] {
        return form->wb1->toPlainText().contains("Details about the satellite: Crew of 7");
    }));
    EXPECT_TRUE(readBytes(services.pageFile).contains("Name: 25544 ISS (ZARYA)<br>"));

    // Escape in the editor ends it, leaving no scratch file.
    XdoTool::activate(editor);
    XdoTool::key(QStringLiteral("Escape"));
    EXPECT_TRUE(QTest::qWaitFor([] { return entryWindows().isEmpty(); }, StartTimeoutMs));
    EXPECT_FALSE(QFile::exists(file("tempfile.dat")));
}
