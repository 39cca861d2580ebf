// quorvel waiting in the tray, as it does all day when started with the desktop: how often it
// wakes, counted as the voluntary context switches of all its threads over 30 seconds, with
// nothing armed and with a daily download armed for the next day. It runs on an X server of its
// own with a notification area (the tests' run-under-xvfb), where the tray icon is at home.
#include "BenchTargets.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

namespace {
constexpr int SettleMs = 5'000;
constexpr int MeasuredSeconds = 30;
// At most one wake-up a second on average.
constexpr double TargetPerSecond = 1.0;

// The voluntary context switches of every thread of the process; -1 when it is gone.
qint64 voluntarySwitches(qint64 pid)
{
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
    if (!tasks.exists())
        return -1;
    qint64 total = 0;
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile status(tasks.filePath(task + QStringLiteral("/status")));
        if (!status.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray& line : status.readAll().split('\n')) {
            if (line.startsWith("voluntary_ctxt_switches:"))
                total += line.mid(line.indexOf(':') + 1).trimmed().toLongLong();
        }
    }
    return total;
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Wake-ups a second of an idle `quorvel --tray` over a home of its own; with `daily`, a daily
// download is stored for tomorrow at this time. -1 when quorvel did not keep running.
double wakeUpsPerSecond(bool daily)
{
    QTemporaryDir home;
    const QString target = home.filePath(QStringLiteral("tle")) + QLatin1Char('/');
    QDir().mkpath(target);
    if (daily) {
        const QDateTime tomorrow = QDateTime::currentDateTime().addDays(1);
        writeFile(home.filePath(QStringLiteral(".config/quorvel/quorvel.conf")),
                  "[RepeatingSchedule]\nVersion=1\nFiles=amateur.txt\nFormat=tle\nFolder=" +
                      target.toUtf8() + "\nTime=" + tomorrow.toString("HH:mm:ss").toUtf8() +
                      "\nNextDate=" + tomorrow.date().toString(Qt::ISODate).toUtf8() + "\n");
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home.path());
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME"})
        environment.remove(QString::fromLatin1(name));
    QProcess quorvel;
    quorvel.setProcessEnvironment(environment);
    quorvel.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    quorvel.start(QStringLiteral(QUORVEL_PROGRAM_DIR "/quorvel"), {QStringLiteral("--tray")});
    if (!quorvel.waitForStarted())
        return -1;
    // Past the start: the tray icon is up and the schedule taken up.
    QThread::msleep(SettleMs);
    const qint64 before = voluntarySwitches(quorvel.processId());
    QThread::sleep(MeasuredSeconds);
    const qint64 after = voluntarySwitches(quorvel.processId());
    const bool running = quorvel.state() == QProcess::Running;
    quorvel.kill();
    quorvel.waitForFinished();
    if (!running || before < 0 || after < 0)
        return -1;
    return double(after - before) / MeasuredSeconds;
}
} // namespace

int main(int argc, char** argv)
{
    // On an X server of its own with a notification area, unless already there.
    if (qEnvironmentVariable("QUORVEL_DESKTOP") != QLatin1String("tray")) {
        QStringList arguments{QStringLiteral("tray"), QString::fromLocal8Bit(argv[0])};
        QCoreApplication app(argc, argv);
        return QProcess::execute(QStringLiteral(RUN_UNDER_XVFB), arguments);
    }
    QCoreApplication app(argc, argv);
    for (const bool daily : {false, true}) {
        const double perSecond = wakeUpsPerSecond(daily);
        const std::string name = std::string("idle quorvel --tray wake-ups a second over 30 s, ") +
                                 (daily ? "a daily download armed" : "nothing armed");
        if (perSecond < 0)
            BenchTargets::printNotRun(name, "/s", TargetPerSecond);
        else
            BenchTargets::printFigure(name, perSecond, "/s", TargetPerSecond);
    }
    return 0;
}
