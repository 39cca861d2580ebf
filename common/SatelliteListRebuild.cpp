#include "SatelliteListRebuild.h"

#include "CategoryCatalogue.h"
#include "ReplaceFileContents.h"
#include "SatelliteListFile.h"
#include "SatellitePicks.h"
#include "TextLines.h"

#include <QDir>
#include <QFileInfo>

// Rebuilds each category's list from its element file, in the key order of elementFiles. For each
// it picks the satellites and keeps the title the current list shows, then replaces the list only
// when the bytes differ. Parts left by earlier interrupted writes are cleared first, for the list
// names of every row. A read or write failure is reported and ends the loop, while skipped rows
// and unchanged lists let it go on.
SatelliteListRebuild::Result SatelliteListRebuild::run(const QString& listFolder,
                                                       const QMap<int, QString>& elementFiles)
{
    Result result;
    CategoryRunReport& report = result.report;
    const QDir lists(listFolder);
    // A folder without lists yet gets them, as a download makes its target folder.
    lists.mkpath(QStringLiteral("."));
    QStringList listNames;
    for (auto file = elementFiles.cbegin(); file != elementFiles.cend(); ++file)
        listNames << CategoryCatalogue::textFileName(file.key());
    // Only parts belonging to this run's list names are removed; other files in the folder stay.
    removeLeftoverParts(listFolder, listNames);

    for (auto file = elementFiles.cbegin(); file != elementFiles.cend(); ++file) {
        const QString listPath = lists.filePath(CategoryCatalogue::textFileName(file.key()));
        const QString& elementPath = file.value();
        if (!QFileInfo::exists(elementPath)) {
            report.skip(QFileInfo(elementPath).fileName());
            continue;
        }
        QString error;
        const std::optional<QByteArray> elements = TextLines::readBytes(elementPath, &error);
        if (!elements) {
            report.fail(QStringLiteral("read"), elementPath, error);
            break;
        }
        const QByteArray picked = SatellitePicks::of(TextLines::splitBytes(*elements));
        if (picked.isEmpty())
            continue;
        // A missing list counts as empty bytes, which split into no lines and so give an empty
        // title; a new list therefore gets an empty title line.
        const bool listed = QFileInfo::exists(listPath);
        const std::optional<QByteArray> old =
            listed ? TextLines::readBytes(listPath, &error) : QByteArray();
        if (!old) {
            report.fail(QStringLiteral("read"), listPath, error);
            break;
        }
        const QByteArray list =
            SatelliteListFile::contents(SatelliteListFile::titleOf(TextLines::split(*old)), picked);
        // Comparing with the old bytes leaves an unchanged list's file untouched and keeps its row
        // out of rewritten.
        if (listed && list == *old)
            continue;
        // Written beside the old list and moved over it, so a failure leaves the old list.
        error = replaceFileContents(listPath, list);
        if (!error.isEmpty()) {
            report.fail(QStringLiteral("write"), listPath, error);
            break;
        }
        result.rewritten << file.key();
    }
    return result;
}
