/*
 * Reads each category's satellite list title and rewrites the lists from the pick files.
 * showTitles walks rows FirstCategory onward and collects one title per list file. transferTitles
 * first hands the list folder and every category's list name to removeLeftoverParts, and only then
 * starts writing. For each category that has a pick file, it reads the pick file, replaces the
 * list under that category's title, and deletes the pick file. A CategoryRunReport collects the
 * skipped pick files and the first failure, and wroteNothing reads that report.
 */
#include "TitleTransfer.h"

#include "ReplaceFileContents.h"
#include "SatelliteListFile.h"
#include "TextLines.h"

#include <QFile>
#include <QFileInfo>

namespace mervane {

TitleTransfer::TitleTransfer(ProgramFolder folder) : folder_(std::move(folder)) {}

TitleTransfer::Titles TitleTransfer::showTitles() const
{
    Titles shown;
    for (int k = 0; k < CategoryCount; ++k) {
        const QString path = listPath(FirstCategory + k);
        QString error;
        const std::optional<QString> title = SatelliteListFile::titleOfFile(path, &error);
        if (!title) {
            // The first unreadable list stops the walk, so titles then holds only the categories
            // before it.
            shown.report.fail(QStringLiteral("read"), path, error);
            break;
        }
        shown.titles << *title;
    }
    return shown;
}

CategoryRunReport TitleTransfer::transferTitles(const QStringList& titles) const
{
    CategoryRunReport report;
    const QString listFolder = folder_.file(CategoryCatalogue::ListFolder);
    QStringList listNames;
    for (int k = 0; k < CategoryCount; ++k)
        listNames << CategoryCatalogue::textFileName(FirstCategory + k);
    removeLeftoverParts(listFolder, listNames);

    for (int k = 0; k < CategoryCount; ++k) {
        const int row = FirstCategory + k;
        const QString pick = folder_.file(CategoryCatalogue::pickFileName(row));
        if (!QFileInfo::exists(pick)) {
            // Each skip is counted; wroteNothing compares that count with CategoryCount.
            report.skip(CategoryCatalogue::pickFileName(row));
            continue;
        }
        QString error;
        const std::optional<QByteArray> picked = TextLines::readBytes(pick, &error);
        if (!picked) {
            report.fail(QStringLiteral("read"), pick, error);
            break;
        }
        // Written beside the old list and moved over it, so a failure leaves the old list and
        // its title. The pick file goes without waiting for the list to reach the disk: the
        // picker can make it again from the element files.
        const QString path = listPath(row);
        // QStringList::value gives an empty title when titles is shorter, so with 3 titles every
        // category from k = 3 on is written untitled.
        error = replaceFileContents(path, SatelliteListFile::contents(titles.value(k), *picked));
        if (!error.isEmpty()) {
            report.fail(QStringLiteral("write"), path, error);
            break;
        }
        QFile pickFile(pick);
        // The pick file is deleted only after its list was replaced; if deleting fails, the new
        // list stays and the pick file remains.
        if (!pickFile.remove()) {
            report.fail(QStringLiteral("delete"), pick, pickFile.errorString());
            break;
        }
    }
    return report;
}

bool TitleTransfer::wroteNothing(const CategoryRunReport& report)
{
    // A failed run is never counted as empty, even if every pick file it reached was missing.
    return !report.failed() && report.skippedFiles().size() == CategoryCount;
}

QString TitleTransfer::listPath(int row) const
{
    // This is the same path that showTitles reads and transferTitles replaces.
    return folder_.file(CategoryCatalogue::ListFolder + CategoryCatalogue::textFileName(row));
}

} // namespace mervane
