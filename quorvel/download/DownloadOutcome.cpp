/*
 * Counts and finds the per-file records of a run, in their stored order. The lookups return
 * pointers into `files`, and writtenFiles maps catalogue rows to the paths on disk of the files
 * actually written.
 */
#include "DownloadOutcome.h"

#include "CategoryCatalogue.h"
#include "TargetFolder.h"

#include <algorithm>

int DownloadOutcome::current() const
{
    return int(std::count_if(files.begin(), files.end(),
                             [](const FileOutcome& file) { return file.current(); }));
}

int DownloadOutcome::failed() const
{
    return int(std::count_if(files.begin(), files.end(), [](const FileOutcome& file) {
        return file.result == FileOutcome::Result::Failed;
    }));
}

int DownloadOutcome::notAsked() const
{
    // With 5 files, 3 current and 1 failed, this gives 1.
    return int(files.size()) - current() - failed();
}

const FileOutcome* DownloadOutcome::firstNotCurrent() const
{
    const auto found = std::find_if(files.begin(), files.end(),
                                    [](const FileOutcome& file) { return !file.current(); });
    // The pointer is into `files` and holds only while the list is left unchanged.
    return found == files.end() ? nullptr : &*found;
}

const FileOutcome* DownloadOutcome::combined() const
{
    const auto found = std::find_if(files.begin(), files.end(), [](const FileOutcome& file) {
        return file.row == CategoryCatalogue::CombinedRow;
    });
    return found == files.end() ? nullptr : &*found;
}

QMap<int, QString> DownloadOutcome::writtenFiles() const
{
    QMap<int, QString> written;
    for (const FileOutcome& file : files)
        if (file.current() && file.bytes >= 0 && !file.emptyCategory)
            written.insert(file.row, TargetFolder::onDisk(file.path));
    return written;
}
