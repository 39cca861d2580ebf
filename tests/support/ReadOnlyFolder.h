#pragma once

#include <QString>
#include <QStringList>
#include <functional>

// Runs checks on a program folder that is read-only to the user running them, as an
// installation owned by another user is, in one of two ways: by taking away the folder's write
// permission, which does not stop root, or, where the tests run as root, by running the checks
// in a child process that has become an ordinary user, in a folder owned by root.
class ReadOnlyFolder
{
public:
    enum class Way
    {
        PermissionBits,
        AnotherUsersFolder,
    };

    // Why that way cannot be used by this process; empty when it can.
    static QString unavailable(Way way);

    // Runs checks with folder (a folder of its own, below a world-readable one such as the
    // temporary folder) read-only to them, and gives back what they found wrong: the list the
    // checks return, or why they could not run. The folder's files must stay readable.
    static QStringList run(Way way, const QString& folder,
                           const std::function<QStringList()>& checks);
};
