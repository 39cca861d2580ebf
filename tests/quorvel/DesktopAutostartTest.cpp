#include "DesktopAutostart.h"
#include "Form1.h"
#include "Form4.h"
#include "QStringPrinting.h"
#include "QuorvelFixture.h"
#include "ScopedVariable.h"
#include "TrayPresence.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QSystemTrayIcon>
#include <QTemporaryDir>

TEST(DesktopAutostartExecTest, QuotesAndEscapesThePathAsTheEntryFormatAsks)
{
    const struct
    {
        const char* program;
        std::optional<QString> exec;
    } cases[] = {
        {"/opt/quorvel/bin/quorvel", "/opt/quorvel/bin/quorvel --tray"},
        {"/home/me/my programs/quorvel", "\"/home/me/my programs/quorvel\" --tray"},
        // In quotes " ` $ \ take a backslash; the value's own escape doubles every backslash.
        {"/home/me/$HOME/a\"b`c\\d/quorvel",
         "\"/home/me/\\\\$HOME/a\\\\\"b\\\\`c\\\\\\\\d/quorvel\" --tray"},
        {"/home/me/100%/quorvel", "/home/me/100%%/quorvel --tray"},
        {"quorvel", std::nullopt},
        {"/home/me/a\nExec=rm/quorvel", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.program);
        EXPECT_EQ(DesktopAutostart::execValue(c.program), c.exec);
    }
}

// The entry starts an installation's program through its launcher in the bin folder, which a
// package takes away with the program; a bin folder's other program is not taken for it.
TEST(DesktopAutostartLauncherTest, TheLauncherInTheBinFolderWhereThereIsOne)
{
    QTemporaryDir temp;
    const QDir prefix(temp.filePath("usr"));
    ASSERT_TRUE(prefix.mkpath("lib/quorvel") && prefix.mkpath("bin") && prefix.mkpath("other"));
    const QString program = prefix.filePath("lib/quorvel/quorvel");
    for (const QString& path : {program, prefix.filePath("other/quorvel")}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    EXPECT_EQ(DesktopAutostart::launcherOf(program), program); // no launcher yet
    ASSERT_TRUE(QFile::link("../other/quorvel", prefix.filePath("bin/quorvel")));
    EXPECT_EQ(DesktopAutostart::launcherOf(program), program); // another program's
    ASSERT_TRUE(QFile::remove(prefix.filePath("bin/quorvel")));
    ASSERT_TRUE(QFile::link("../lib/quorvel/quorvel", prefix.filePath("bin/quorvel")));
    EXPECT_EQ(DesktopAutostart::launcherOf(program), prefix.filePath("bin/quorvel"));
    // A build's program folder has none.
    EXPECT_EQ(DesktopAutostart::launcherOf(prefix.filePath("other/quorvel")),
              prefix.filePath("other/quorvel"));

    const ScopedVariable configHome{"XDG_CONFIG_HOME", temp.filePath("config")};
    ASSERT_TRUE(DesktopAutostart(program).set(true));
    QFile entry(DesktopAutostart::entryPath());
    ASSERT_TRUE(entry.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(entry.readAll());
    EXPECT_TRUE(text.contains("\nExec=" + prefix.filePath("bin/quorvel") +
                              " --tray\nTryExec=" + prefix.filePath("bin/quorvel") + "\n"))
        << qPrintable(text);
}

class DesktopAutostartTest : public QuorvelFixture
{
protected:
    QString entry() const { return temp.filePath("config/autostart/quorvel.desktop"); }

    ScopedVariable configHome{"XDG_CONFIG_HOME", temp.filePath("config")};
};

TEST_F(DesktopAutostartTest, TheTrayMenuItemWritesAndRemovesTheEntry)
{
    Form1 form(services, downloads());
    QAction* item = form.menuMain->actions().last();
    ASSERT_EQ(item, form.actDesktopStart);
    EXPECT_EQ(item->text(), "Start with the desktop");
    EXPECT_TRUE(item->isCheckable());
    EXPECT_EQ(DesktopAutostart::entryPath(), entry());

    item->trigger();
    EXPECT_TRUE(item->isChecked());
    QFile file(entry());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    file.close();
    EXPECT_TRUE(text.startsWith("[Desktop Entry]\n")) << qPrintable(text);
    EXPECT_TRUE(text.contains("\nType=Application\n")) << qPrintable(text);
    EXPECT_TRUE(text.contains("\nExec=" + services.programFolder.file("quorvel") + " --tray\n"))
        << qPrintable(text);
    // Desktops skip the entry once the program is gone.
    EXPECT_TRUE(text.contains("\nTryExec=" + services.programFolder.file("quorvel") + "\n"))
        << qPrintable(text);
    // Described in each language of the suite, as its menu entry is.
    for (const char* comment :
         {"\nComment=Keeps satellite element files current\n",
          "\nComment[fr]=Tient à jour les fichiers d’éléments de satellites\n",
          "\nComment[de]=Hält Satelliten-Elementdateien aktuell\n"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(comment))) << qPrintable(text);

    item->trigger();
    EXPECT_FALSE(item->isChecked());
    EXPECT_FALSE(QFile::exists(entry()));

    // Made or removed outside the program, the entry shows when the menu next opens.
    ASSERT_TRUE(DesktopAutostart(services.programFolder.file("quorvel")).set(true));
    emit form.menuMain->aboutToShow();
    EXPECT_TRUE(item->isChecked());
    EXPECT_TRUE(prompts.shown.isEmpty());
}

TEST_F(DesktopAutostartTest, AnEntryThatCannotBeWrittenIsReported)
{
    ASSERT_TRUE(QDir().mkpath(entry())); // a folder where the entry should go
    Form1 form(services, downloads());
    form.actDesktopStart->trigger();
    EXPECT_FALSE(form.actDesktopStart->isChecked());
    ASSERT_EQ(prompts.shown.size(), 1);
    EXPECT_TRUE(prompts.shown[0].text.contains(entry())) << qPrintable(prompts.shown[0].text);
}

TEST_F(DesktopAutostartTest, StartedWithTheDesktopItGoesStraightIntoTheTray)
{
    Form1 form(services, downloads());
    form.startInTray();
    EXPECT_EQ(form.scheduler(), nullptr); // a schedule runs without its window
    // Without a notification area yet, it waits for one before it falls back on the task bar.
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.tray()->icon()->isVisible(), QSystemTrayIcon::isSystemTrayAvailable());
}
