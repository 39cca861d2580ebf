#pragma once

#include <QString>

// The folder of the running executable, where the programs keep their shared data. Held
// without a trailing separator; files are named relative to it.
class ProgramFolder
{
public:
    explicit ProgramFolder(QString path);
    static ProgramFolder ofRunningExecutable();

    QString path() const { return path_; }
    // A file below the folder; accepts "\name" and "/name" as well as "name".
    QString file(const QString& relativeName) const;

private:
    QString path_;
};
