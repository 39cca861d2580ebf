#pragma once

#include <QCoreApplication>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// What a command that works through the categories one by one tells the user at its end: the
// failure that stopped it, if one did, and the categories it passed over because their input
// file does not exist. A missing input is no failure: a user has only some categories' files.
class CategoryRunReport
{
    Q_DECLARE_TR_FUNCTIONS(CategoryRunReport)

public:
    // folders: where the run looked for its input files, which the report names; none when
    // empty.
    explicit CategoryRunReport(QStringList folders = QStringList());

    void skip(const QString& missingFileName);
    // An input file the run read: the folder it came from, and how many of the folders held a
    // copy of it. The report names the folder where it names more than one it looked in.
    void readFrom(const QString& fileName, const QString& folder, int copies);
    // A file the run wrote, for a command that says which.
    void wrote(const QString& fileName);
    // Stops the run: what could not be done ("read", "write", "delete") to which file, and why.
    void fail(const QString& action, const QString& path, const QString& reason);

    bool failed() const { return !failure_.isEmpty(); }
    QStringList skippedFiles() const { return skipped_; }
    QStringList writtenFiles() const { return written_; }
    // The folders input files were read from, in the order first read.
    QStringList foldersReadFrom() const;

    // The text for the end of the run, led by doneText when the run did not fail; empty when
    // there is nothing to say.
    QString message(const QString& doneText) const;

private:
    QStringList folders_;
    // Each folder read from, with the files read there.
    QList<QPair<QString, QStringList>> readFrom_;
    // The files read of which more than one folder held a copy.
    QStringList chosenCopies_;
    QStringList skipped_;
    QStringList written_;
    QString failure_;
};
