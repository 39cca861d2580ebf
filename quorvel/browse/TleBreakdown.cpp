#include "TleBreakdown.h"

#include "CatalogueNumber.h"
#include "CategoryCatalogue.h"
#include "EllReg.h"
#include "SpaceTrim.h"
#include "TargetFolder.h"
#include "TextLines.h"
#include "TleDecoder.h"
#include "TleTrustReport.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {
const QString CrLf = QStringLiteral("\r\n");
// The catalog number and the blank after it, before a satellite's common name.
constexpr int NumberWidth = 6;
// Where line 2 of a set holds the catalogue number (its characters 3 to 7).
constexpr int CatalogueNumberColumn = 2;
} // namespace

TleBreakdown TleBreakdown::failure(const QString& title, const QString& message)
{
    TleBreakdown breakdown;
    breakdown.messageTitle = title;
    breakdown.message = message;
    return breakdown;
}

QString TleBreakdown::headingOf(const QStringList& entries, int row)
{
    // The walk starts at row itself. With the entries "H", "1 A", "", "G", "2 B" and row 4, the
    // blank at index 2 is met and "G" is returned; with no blank above, entry 0 is returned.
    for (int above = row; above >= 0; --above) {
        if (trimSpaces(entries.at(above)).isEmpty())
            return entries.value(above + 1);
    }
    return entries.value(0);
}

TleBreakdown TleBreakdown::of(const QStringList& entries, const QList<int>& selectedRows,
                              const QStringList& categoryFiles, const QString& installFolder,
                              const QDateTime& now)
{
    const TleBreakdown nothingFound =
        failure(QCoreApplication::translate("TleBreakdown", NothingFoundTitle),
                QCoreApplication::translate("TleBreakdown", NothingFoundMessage));
    if (selectedRows.isEmpty())
        return nothingFound;
    if (selectedRows.size() > 1)
        return failure(QCoreApplication::translate("TleBreakdown", SeveralSelectedTitle),
                       QCoreApplication::translate("TleBreakdown", SeveralSelectedMessage));
    const int row = selectedRows.first();
    if (row < 0 || row >= entries.size())
        return nothingFound;

    const QString heading = headingOf(entries, row);
    QString categoryFile;
    QString elementFile;
    // There is no break: when the heading contains several category names, the last one in list
    // order wins.
    for (const QString& category : categoryFiles) {
        if (heading.contains(category)) {
            categoryFile = category;
            elementFile = CategoryCatalogue::withExtension(category, QStringLiteral("tle"));
        }
    }
    const QString trimmedEntry = trimSpaces(entries.at(row));
    // An entry too short to hold a number and its blank has nothing to look up.
    if (elementFile.isEmpty() || entries.at(row).isEmpty() || trimmedEntry.size() < NumberWidth)
        return nothingFound;
    // A six-digit number is shown as the number; the columns hold its letter form.
    const std::optional<QString> letterForm =
        CatalogueNumber::letterFormOf(QStringView(trimmedEntry).left(NumberWidth));
    // When letterFormOf finds no letter form, an entry "12345 ABC" gives a name starting at index
    // 6, which is "ABC". With a letter form, the shown number is one character longer, so the name
    // starts at index 7.
    const QString name = trimSpaces(trimmedEntry.mid(NumberWidth + (letterForm ? 1 : 0)));
    // Names repeat ("SL-8 R/B" dozens of times): the set must carry the entry's catalogue number
    // too, in the columns of line 2 that the entry's number was picked from.
    const QString number = letterForm.value_or(trimmedEntry.left(CatalogueNumber::Width));

    const QString satelliteFolder =
        TargetFolder::withSeparator(installFolder) + TargetFolder::SatelliteSubfolder;
    const QString path = TargetFolder::onDisk(satelliteFolder + elementFile);
    if (!QFileInfo::exists(path)) {
        const QString title = QCoreApplication::translate("TleBreakdown", NoFileTitle);
        // An install folder that is empty or EllReg::NotFound gets the message about setting the
        // folder; any other folder gets the message naming the missing file.
        if (installFolder.isEmpty() || installFolder == EllReg::NotFound)
            return failure(
                title,
                QCoreApplication::translate("TleBreakdown", NoFolderMessage).arg(categoryFile));
        return failure(title, QCoreApplication::translate("TleBreakdown", NoFileMessage)
                                  .arg(elementFile, satelliteFolder, categoryFile));
    }
    const std::optional<QStringList> lines = TextLines::readFile(path);
    if (!lines)
        return nothingFound;
    for (qsizetype i = 0; i < lines->size(); ++i) {
        if (trimSpaces(lines->at(i)) != name || i + 2 >= lines->size() ||
            lines->at(i + 2).mid(CatalogueNumberColumn, CatalogueNumber::Width) != number)
            continue;
        const QString& line1 = lines->at(i + 1);
        const QString& line2 = lines->at(i + 2);
        TleBreakdown breakdown;
        breakdown.text = QCoreApplication::translate("TleBreakdown", "Line 1 of TLE Data: ") +
                         line1 + CrLf +
                         QCoreApplication::translate("TleBreakdown", "Line 2 of TLE Data: ") +
                         line2 + CrLf + DecodeTle(name, line2, DecodeTle(name, line1, QString())) +
                         CrLf + CrLf + TleTrustReport::of(line1, line2, now);
        return breakdown;
    }
    return nothingFound;
}
