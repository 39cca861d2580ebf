#pragma once

#include <QString>

// The outcome of a change to the reference database: success, or a message the editor shows.
class WriteResult
{
public:
    static WriteResult success();
    static WriteResult failure(QString message);

    // The failures every change can meet.
    static WriteResult nameRefused();
    static WriteResult databaseBusy();
    static WriteResult readOnlyFolder(const QString& folder);
    static WriteResult changedByAnotherProgram();
    static WriteResult tooLarge();
    static WriteResult fileFailure(const QString& path, const QString& error);

    bool ok() const { return ok_; }
    // Another program held the database all the while: trying again later may do.
    bool busy() const { return busy_; }
    const QString& message() const { return message_; }

private:
    WriteResult(bool ok, QString message, bool busy = false);

    bool ok_;
    bool busy_;
    QString message_;
};
