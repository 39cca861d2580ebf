/*
 * Makes a folder read-only to a set of checks in one of two ways and returns what the checks found
 * as a list of strings. The permission-bit way strips every write bit from the folder, runs the
 * checks in this process and then gives the owner the write bit back. The other-user way keeps the
 * folder writable to its owner, runs the checks in a forked child that has dropped to the user and
 * group nobody, and reads the child's findings back through a pipe as newline-joined UTF-8.
 * unavailable says which way the effective user can use, and run picks the way.
 */
#include "ReadOnlyFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
// The user and group "nobody".
constexpr uid_t OrdinaryUser = 65534;
constexpr gid_t OrdinaryGroup = 65534;

// Read and search for everyone and write for no one: the folder's entries can be listed and
// opened, but none can be created, renamed or removed.
constexpr QFileDevice::Permissions ReadOnly = QFileDevice::ReadOwner | QFileDevice::ExeOwner |
                                              QFileDevice::ReadGroup | QFileDevice::ExeGroup |
                                              QFileDevice::ReadOther | QFileDevice::ExeOther;
constexpr QFileDevice::Permissions Writable = ReadOnly | QFileDevice::WriteOwner;
// Each file stays readable to the child once it is another user, as the header requires, but only
// its owner can write to it.
constexpr QFileDevice::Permissions FileOfTheOwner = QFileDevice::ReadOwner |
                                                    QFileDevice::WriteOwner |
                                                    QFileDevice::ReadGroup | QFileDevice::ReadOther;

QStringList runWithoutWritePermission(const QString& folder,
                                      const std::function<QStringList()>& checks)
{
    if (!QFile::setPermissions(folder, ReadOnly))
        return {QStringLiteral("the folder's permissions cannot be set")};
    const QStringList found = checks();
    // Writable again, so that the test's temporary folder can be removed.
    QFile::setPermissions(folder, Writable);
    return found;
}

QStringList runAsOrdinaryUser(const QString& folder, const std::function<QStringList()>& checks)
{
    if (!QFile::setPermissions(folder, Writable))
        return {QStringLiteral("the folder's permissions cannot be set")};
    for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files))
        QFile::setPermissions(file.filePath(), FileOfTheOwner);
    int channel[2];
    if (::pipe(channel) != 0)
        return {QStringLiteral("no pipe to the child process")};
    const pid_t child = ::fork();
    if (child < 0)
        return {QStringLiteral("no child process")};
    if (child == 0) {
        ::close(channel[0]);
        QByteArray report;
        // Supplementary groups go first, then the group, then the user: once setuid has succeeded,
        // the child could no longer change its groups.
        if (::setgroups(0, nullptr) != 0 || ::setgid(OrdinaryGroup) != 0 ||
            ::setuid(OrdinaryUser) != 0)
            report = "the child process cannot become an ordinary user";
        else
            report = checks().join(QLatin1Char('\n')).toUtf8();
        const char* next = report.constData();
        // write may take only part of the report, so the loop resumes where the last call stopped;
        // a failing write ends the loop, and the parent gets a shorter report.
        for (qsizetype left = report.size(); left > 0;) {
            const ssize_t written = ::write(channel[1], next, static_cast<size_t>(left));
            if (written <= 0)
                break;
            next += written;
            left -= written;
        }
        // No exit handlers: they belong to the test process.
        ::_exit(0);
    }
    ::close(channel[1]);
    QByteArray report;
    char buffer[4096];
    // Reads until end of file, which comes when the child exits and its write end closes; the
    // parent closed its own write end beforehand, or read would never see the end.
    for (ssize_t got; (got = ::read(channel[0], buffer, sizeof buffer)) > 0;)
        report.append(buffer, got);
    ::close(channel[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return {QStringLiteral("the child process ended abnormally")};
    return report.isEmpty() ? QStringList() : QString::fromUtf8(report).split(QLatin1Char('\n'));
}
} // namespace

QString ReadOnlyFolder::unavailable(Way way)
{
    const bool root = ::geteuid() == 0;
    if (way == Way::PermissionBits && root)
        return QStringLiteral("permission bits do not stop root; the other way runs instead");
    if (way == Way::AnotherUsersFolder && !root)
        return QStringLiteral("only root can run checks as another user; the other way runs "
                              "instead");
    return QString();
}

QStringList ReadOnlyFolder::run(Way way, const QString& folder,
                                const std::function<QStringList()>& checks)
{
    return way == Way::PermissionBits ? runWithoutWritePermission(folder, checks)
                                      : runAsOrdinaryUser(folder, checks);
}
