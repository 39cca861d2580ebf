// A daily download stored by an earlier session, on a real X server with a notification area:
// quorvel starts with the desktop into the tray, the user starts it again from the menu, and
// the desktop once more; the one quorvel that runs fetches each file once at the stored time,
// in the stored format, without a question.
#include "LocalHttpServer.h"
#include "XdoTool.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {
constexpr int WaitMs = 20000;

bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}
} // namespace

class ScheduledRunTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (qEnvironmentVariable("QUORVEL_DESKTOP") != QLatin1String("tray"))
            GTEST_SKIP() << "needs an X server with a notification area: run-under-xvfb tray";
        ASSERT_TRUE(server.listen());
        program = temp.filePath(QStringLiteral("program"));
        ASSERT_TRUE(QDir().mkpath(program));
        ASSERT_TRUE(QFile::copy(QStringLiteral(QUORVEL_PROGRAM_DIR "/quorvel"),
                                program + QStringLiteral("/quorvel")));
        ASSERT_TRUE(writeBytes(program + QStringLiteral("/quorvel.ini"),
                               "[download]\nCategoryAddress=" + server.address().toUtf8() +
                                   "/NORAD/elements/{file}\n"));
        target = temp.filePath(QStringLiteral("target")) + QLatin1Char('/');
        ASSERT_TRUE(QDir().mkpath(target));
        ASSERT_TRUE(QDir().mkpath(temp.filePath(QStringLiteral("runtime"))));
        QFile::setPermissions(temp.filePath(QStringLiteral("runtime")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        environment.insert(QStringLiteral("HOME"), temp.filePath(QStringLiteral("home")));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"),
                           temp.filePath(QStringLiteral("runtime")));
        for (const char* name : {"XDG_CONFIG_HOME", "XDG_CACHE_HOME", "QUORVEL_DESKTOP"})
            environment.remove(QString::fromLatin1(name));
    }

    void TearDown() override
    {
        for (QProcess* process : {&first, &second, &third}) {
            process->kill();
            process->waitForFinished();
        }
    }

    // A daily download of amateur and weather as ".txt" (the main window starts at ".tle"),
    // due a few seconds from now.
    QDateTime storeDailySchedule()
    {
        QDateTime due = QDateTime::currentDateTime().addSecs(10);
        due.setTime(QTime(due.time().hour(), due.time().minute(), due.time().second()));
        const QByteArray schedule =
            "[RepeatingSchedule]\nVersion=1\nFiles=amateur.txt, weather.txt\nFormat=txt\n"
            "Folder=" +
            target.toUtf8() + "\nTime=" + due.time().toString("HH:mm:ss").toUtf8() +
            "\nNextDate=" + due.date().toString(Qt::ISODate).toUtf8() + "\n";
        EXPECT_TRUE(writeBytes(temp.filePath(QStringLiteral("home/.config/quorvel/quorvel.conf")),
                               schedule));
        return due;
    }

    void start(QProcess& process, const QStringList& arguments)
    {
        process.setProcessEnvironment(environment);
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(program + QStringLiteral("/quorvel"), arguments);
        ASSERT_TRUE(process.waitForStarted(WaitMs));
    }

    // The titles of the process's visible windows, leaving aside its icon in the tray.
    static QStringList windowsOf(const QProcess& process)
    {
        QStringList titles;
        for (const QString& window :
             XdoTool::run({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                           QStringLiteral("--pid"), QString::number(process.processId()),
                           QStringLiteral("--name"), QStringLiteral(".")})) {
            // "  Geometry: 24x24"; the icon and the panel around it are that small.
            const QStringList geometry =
                XdoTool::run({QStringLiteral("getwindowgeometry"), window});
            const QStringList size =
                geometry.value(2).section(QLatin1Char(':'), 1).trimmed().split(QLatin1Char('x'));
            if (size.value(0).toInt() > 32 && size.value(1).toInt() > 32)
                titles += XdoTool::run({QStringLiteral("getwindowname"), window});
        }
        titles.sort();
        return titles;
    }

    QTemporaryDir temp;
    LocalHttpServer server{QStringLiteral(QUORVEL_TEST_DATA "/tle")};
    QString program;
    QString target;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    QProcess first;
    QProcess second;
    QProcess third;
};

TEST_F(ScheduledRunTest, OneQuorvelRunsTheStoredDailyDownloadOnceWithoutAQuestion)
{
    const QDateTime due = storeDailySchedule();
    start(first, {QStringLiteral("--tray")});
    // In the tray, with no window on screen.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !XdoTool::trayPanelCentre().isNull(); }, WaitMs));
    EXPECT_TRUE(windowsOf(first).isEmpty()) << qPrintable(windowsOf(first).join(", "));

    // The user starts it from the menu: the running one shows its main window.
    start(second, {});
    ASSERT_TRUE(second.waitForFinished(WaitMs));
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return windowsOf(first).contains("Quorvel"); }, WaitMs));
    // The desktop starts it once more: that start ends quietly.
    start(third, {QStringLiteral("--tray")});
    ASSERT_TRUE(third.waitForFinished(WaitMs));
    EXPECT_EQ(third.exitCode(), 0);
    EXPECT_EQ(first.state(), QProcess::Running);

    const QStringList once({"/NORAD/elements/amateur.txt", "/NORAD/elements/weather.txt"});
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.requests().size() >= 2; },
                                int(QDateTime::currentDateTime().msecsTo(due)) + WaitMs));
    EXPECT_GE(QDateTime::currentDateTime(), due);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return QFile::exists(target + "amateur.txt") && QFile::exists(target + "weather.txt");
        },
        WaitMs));
    EXPECT_FALSE(QFile::exists(target + "amateur.tle"));
    // The main window and the report, and no question or message.
    const QStringList shown({"Current Status...", "Quorvel"});
    EXPECT_TRUE(QTest::qWaitFor([&] { return windowsOf(first) == shown; }, WaitMs))
        << qPrintable(windowsOf(first).join(", "));
    // A while with the run over, for a second run that should not come.
    QTest::qWait(3000);
    EXPECT_EQ(server.requests(), once);
    EXPECT_EQ(windowsOf(first), shown);
}
