/*
 * Collects what a category run does and turns it into one message at its end. A run calls skip,
 * readFrom, wrote and fail as it goes. message joins the failure or the done text, the folders
 * read from, the files chosen among copies and the files skipped into paragraphs separated by
 * blank lines. Reads are grouped by folder, in the order each folder was first read from.
 */
#include "CategoryRunReport.h"

#include <QDir>
#include <algorithm>

CategoryRunReport::CategoryRunReport(QStringList folders) : folders_(std::move(folders)) {}

void CategoryRunReport::skip(const QString& missingFileName)
{
    skipped_ << missingFileName;
}

void CategoryRunReport::readFrom(const QString& fileName, const QString& folder, int copies)
{
    // A linear search over the groups keeps them in the order their folders were first read.
    auto group = std::find_if(readFrom_.begin(), readFrom_.end(),
                              [&folder](const auto& read) { return read.first == folder; });
    if (group == readFrom_.end())
        readFrom_ << qMakePair(folder, QStringList{fileName});
    else
        group->second << fileName;
    // A file is added here once for each read that reports more than one copy, whatever the
    // folder.
    if (copies > 1)
        chosenCopies_ << fileName;
}

QStringList CategoryRunReport::foldersReadFrom() const
{
    QStringList folders;
    for (const auto& read : readFrom_)
        folders << read.first;
    return folders;
}

void CategoryRunReport::wrote(const QString& fileName)
{
    written_ << fileName;
}

// Any action other than "read" or "write" is reported as a delete; a later call replaces the
// failure of an earlier one.
void CategoryRunReport::fail(const QString& action, const QString& path, const QString& reason)
{
    // Whole sentences, so that a translation can put the words in its own order.
    if (action == QLatin1String("read"))
        failure_ = tr("Could not read %1: %2").arg(path, reason);
    else if (action == QLatin1String("write"))
        failure_ = tr("Could not write %1: %2").arg(path, reason);
    else
        failure_ = tr("Could not delete %1: %2").arg(path, reason);
}

QString CategoryRunReport::message(const QString& doneText) const
{
    QStringList paragraphs;
    // A failure takes the place of doneText, which is then left out.
    if (failed()) {
        paragraphs << failure_
                   << tr("The run stopped there; the categories before it are complete.");
    } else if (!doneText.isEmpty()) {
        paragraphs << doneText;
    }
    const QString comma = QStringLiteral(", ");
    // Where the run looked in one folder alone, naming it with the files skipped is enough.
    if (folders_.size() > 1) {
        // Each folder gives one paragraph, such as "Read from /a: amateur.txt, geo.txt.".
        for (const auto& [folder, files] : readFrom_)
            paragraphs
                << tr("Read from %1: %2.").arg(QDir::toNativeSeparators(folder), files.join(comma));
    }
    if (!chosenCopies_.isEmpty())
        paragraphs << tr("Of these, more than one folder holds %1; the copy changed last was "
                         "read.")
                          .arg(chosenCopies_.join(comma));
    if (!skipped_.isEmpty()) {
        QStringList folders;
        for (const QString& folder : folders_)
            folders << QDir::toNativeSeparators(folder);
        // The wording follows the number of folders searched: none, one named, or several listed.
        const QString where =
            folders.isEmpty() ? tr("Skipped, as these files do not exist: ")
            : folders.size() == 1
                ? tr("Skipped, as these files do not exist in %1: ").arg(folders[0])
                : tr("Skipped, as these files are in none of the folders %1: ")
                      .arg(folders.join(comma));
        paragraphs << where + skipped_.join(comma);
    }
    // When no paragraph was added, the join gives empty text.
    return paragraphs.join(QStringLiteral("\n\n"));
}
