/*
 * Builds the addresses a download fetches from a category form and one combined address. ofRow
 * fills a row's file and site group names into the form. ofSelection takes the selected rows in
 * catalogue order and puts the combined address last. combinedFolder cuts the combined address
 * back to its folder.
 */
#include "DownloadAddresses.h"

#include "CategoryCatalogue.h"

#include <QRegularExpression>

DownloadAddresses::DownloadAddresses(QString categoryForm, QString combinedAddress,
                                     QString settingsFile)
    : categoryForm_(std::move(categoryForm)), combined_(std::move(combinedAddress)),
      settingsFile_(std::move(settingsFile))
{}

QString DownloadAddresses::groupName(int row)
{
    const QString category = CategoryCatalogue::categoryName(row);
    return category == QLatin1String("tle-new") ? QStringLiteral("last-30-days") : category;
}

QString DownloadAddresses::ofRow(int row) const
{
    QString address = categoryForm_;
    // Every occurrence is replaced; a form without placeholders gives the same address for each
    // row.
    address.replace(QLatin1String("{file}"), CategoryCatalogue::textFileName(row));
    address.replace(QLatin1String("{category}"), groupName(row));
    return address;
}

QStringList DownloadAddresses::ofSelection(const QList<bool>& selected) const
{
    QStringList addresses;
    // Rows before FirstSiteRow never give an address, and missing flags count as not selected.
    for (int row = CategoryCatalogue::FirstSiteRow; row < CategoryCatalogue::RowCount; ++row)
        if (selected.value(row, false))
            addresses << ofRow(row);
    if (selected.value(CategoryCatalogue::CombinedRow, false))
        addresses << combined_;
    return addresses;
}

QString DownloadAddresses::combinedFolder() const
{
    static const QRegularExpression queryOrFragment(QStringLiteral("[?#]"));
    const QString withoutQuery = combined_.section(queryOrFragment, 0, 0);
    const qsizetype authority = withoutQuery.indexOf(QLatin1String("://"));
    const qsizetype path =
        withoutQuery.indexOf(QLatin1Char('/'), authority < 0 ? 0 : authority + 3);
    if (path < 0)
        return withoutQuery;
    return withoutQuery.left(withoutQuery.lastIndexOf(QLatin1Char('/')));
}
