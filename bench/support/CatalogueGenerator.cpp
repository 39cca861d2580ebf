#include "CatalogueGenerator.h"

#include "CategoryCatalogue.h"

#include <QDir>
#include <QFile>
#include <array>
#include <random>
#include <vector>

namespace {
QByteArray padded(QByteArray text, int width)
{
    if (text.size() < width)
        text.append(QByteArray(width - text.size(), ' '));
    return text.left(width);
}

QByteArray fixed(double value, int width, int decimals)
{
    return QByteArray::number(value, 'f', decimals).rightJustified(width, ' ', true);
}

struct Satellite
{
    QByteArray nameLine;
    QByteArray line1;
    QByteArray line2;
    QByteArray catalogNumber;
};

Satellite makeSatellite(int index, std::mt19937& random)
{
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const QByteArray number = QByteArray::number(10000 + index).rightJustified(5, '0', true);
    Satellite satellite;
    satellite.catalogNumber = number;
    satellite.nameLine = padded("GEN-" + QByteArray::number(index) + " (" +
                                    QByteArray::number(1957 + index % 69) + ")",
                                24);
    const int year = 1957 + static_cast<int>(unit(random) * 69);
    const QByteArray designator =
        padded(QByteArray::number(year % 100).rightJustified(2, '0') +
                   QByteArray::number(1 + index % 999).rightJustified(3, '0') + "A",
               8);
    satellite.line1 = "1 " + number + "U " + designator + " " + QByteArray::number(24 + index % 3) +
                      fixed(1 + unit(random) * 364, 12, 8).replace(' ', '0') +
                      "  .00001234  00000-0  12345-3 0  999" + QByteArray::number(index % 10);
    satellite.line2 =
        "2 " + number + " " + fixed(unit(random) * 180, 8, 4) + " " +
        fixed(unit(random) * 360, 8, 4) + " " +
        QByteArray::number(static_cast<int>(unit(random) * 9999999)).rightJustified(7, '0') + " " +
        fixed(unit(random) * 360, 8, 4) + " " + fixed(unit(random) * 360, 8, 4) + " " +
        fixed(1 + unit(random) * 15, 11, 8) +
        QByteArray::number(index % 100000).rightJustified(5, '0') + "7";
    return satellite;
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}
} // namespace

QString CatalogueGenerator::tleFolder(const QString& root)
{
    return root + QLatin1String("/tle");
}

QString CatalogueGenerator::listFolder(const QString& root)
{
    return root + QLatin1String("/text files for tle");
}

bool CatalogueGenerator::write(const QString& root, int satellites, std::uint32_t seed)
{
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> otherCategory(CategoryCatalogue::FirstSiteRow,
                                                     CategoryCatalogue::RowCount - 1);
    std::uniform_int_distribution<int> extraCount(1, 3);

    std::array<QByteArray, CategoryCatalogue::RowCount> tle;
    std::array<QByteArray, CategoryCatalogue::RowCount> lists;
    for (int row = 0; row < CategoryCatalogue::RowCount; ++row) {
        lists[static_cast<size_t>(row)] = "\r\r\n" +
                                          CategoryCatalogue::textFileName(row).toLatin1() +
                                          " - generated category\r\n";
    }
    for (int index = 0; index < satellites; ++index) {
        const Satellite satellite = makeSatellite(index, random);
        std::vector<int> rows = {CategoryCatalogue::CombinedRow};
        for (int extra = extraCount(random); extra > 0; --extra)
            rows.push_back(otherCategory(random));
        for (const int row : rows) {
            const auto at = static_cast<size_t>(row);
            tle[at] +=
                satellite.nameLine + "\r\n" + satellite.line1 + "\r\n" + satellite.line2 + "\r\n";
            lists[at] += satellite.catalogNumber + " " + satellite.nameLine + "\r\n";
        }
    }

    if (!QDir().mkpath(tleFolder(root)) || !QDir().mkpath(listFolder(root)))
        return false;
    for (int row = 0; row < CategoryCatalogue::RowCount; ++row) {
        const QString name = CategoryCatalogue::textFileName(row);
        const auto at = static_cast<size_t>(row);
        if (!writeFile(tleFolder(root) + QLatin1Char('/') + name, tle[at]) ||
            !writeFile(listFolder(root) + QLatin1Char('/') + name, lists[at]))
            return false;
    }
    return true;
}
