#include "SingleInstance.h"

#include <QDir>
#include <QLocalSocket>
#include <QStandardPaths>

namespace {
const QByteArray ShowRequest = QByteArrayLiteral("show\n");
constexpr int AnswerWaitMs = 2000;
} // namespace

SingleInstance::SingleInstance(const QString& folder)
    : lock_(folder + QStringLiteral("/quorvel.lock")),
      socketPath_(folder + QStringLiteral("/quorvel.socket"))
{
    // Only an owner that has died leaves the lock to be taken, however long it was held.
    lock_.setStaleLockTime(0);
}

QString SingleInstance::defaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
}

bool SingleInstance::claim()
{
    QDir().mkpath(QFileInfo(socketPath_).absolutePath());
    if (!lock_.tryLock(0)) {
        // Without a lock file at all there is nothing to share it through: this start runs.
        return lock_.error() != QLockFile::LockFailedError;
    }
    // A socket left by an owner that died would stand in the way.
    QLocalServer::removeServer(socketPath_);
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    if (server_.listen(socketPath_))
        connect(&server_, &QLocalServer::newConnection, this, &SingleInstance::takeRequest);
    return true;
}

bool SingleInstance::askOwnerToShow() const
{
    QLocalSocket socket;
    socket.connectToServer(socketPath_);
    if (!socket.waitForConnected(AnswerWaitMs))
        return false;
    socket.write(ShowRequest);
    const bool sent = socket.waitForBytesWritten(AnswerWaitMs);
    socket.disconnectFromServer();
    return sent;
}

void SingleInstance::takeRequest()
{
    while (QLocalSocket* socket = server_.nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (!socket->canReadLine())
                return;
            if (socket->readLine() == ShowRequest)
                emit showRequested();
            socket->disconnectFromServer();
        });
    }
}
