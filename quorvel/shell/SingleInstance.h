#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QString>

// One quorvel for each user: the first start owns a lock in the user's own runtime folder and
// listens on a local socket beside it, which only the user can reach; a later start finds the
// lock held and asks the running one, through the socket, to show its main window. A lock whose
// owner has died is taken over.
class SingleInstance : public QObject
{
    Q_OBJECT
public:
    // `folder`: the user's own folder for the lock and the socket.
    explicit SingleInstance(const QString& folder);

    // $XDG_RUNTIME_DIR, or a folder of the user's own that Qt makes in its place.
    static QString defaultFolder();

    // Whether this start is the one that runs; it then takes requests from later starts.
    bool claim();
    // From a later start: asks the running one to show its main window. Whether it was asked.
    bool askOwnerToShow() const;

signals:
    // A later start asked for the main window.
    void showRequested();

private:
    void takeRequest();

    QLockFile lock_;
    QString socketPath_;
    QLocalServer server_;
};
