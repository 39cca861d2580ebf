#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// What a command that works through the categories one by one tells the user at its end: the
// failure that stopped it, if one did, and the categories it passed over because their input
// file does not exist. A missing input is no failure: a user has only some categories' files.
class CategoryRunReport
{
    Q_DECLARE_TR_FUNCTIONS(CategoryRunReport)

public:
    void skip(const QString& missingFileName);
    // Stops the run: what could not be done ("read", "write", "delete") to which file, and why.
    void fail(const QString& action, const QString& path, const QString& reason);

    bool failed() const { return !failure_.isEmpty(); }
    QStringList skippedFiles() const { return skipped_; }

    // The text for the end of the run, led by doneText when the run did not fail; empty when
    // there is nothing to say.
    QString message(const QString& doneText) const;

private:
    QStringList skipped_;
    QString failure_;
};
