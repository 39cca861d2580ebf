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
    static WriteResult changedByAnotherProgram();
    static WriteResult tooLarge();
    static WriteResult fileFailure(const QString& path, const QString& error);

    bool ok() const { return ok_; }
    const QString& message() const { return message_; }

private:
    WriteResult(bool ok, QString message);

    bool ok_;
    QString message_;
};
