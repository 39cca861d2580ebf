/*
 * Builds a seeded synthetic satellite catalogue in memory and writes it, per category, as
 * three-line element sets, as satellite list files and as OMM CSV rows. makeSatellite derives one
 * satellite's text from its index and the shared random engine. write decides which categories
 * hold each satellite and appends it to all three buffers of each. Every draw comes from one
 * mt19937 in a fixed order, so the same count and seed give the same files byte for byte. All
 * lines end in CR LF.
 */
#include "CatalogueGenerator.h"

#include "CategoryCatalogue.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <array>
#include <random>
#include <vector>

namespace {
// Pads with blanks, or cuts, to exactly width characters: "GEN-5 (1962)", which is 12 characters,
// gets 12 blanks to fill 24.
QByteArray padded(QByteArray text, int width)
{
    if (text.size() < width)
        text.append(QByteArray(width - text.size(), ' '));
    return text.left(width);
}

// Fixed-point text right-justified in width, and cut to width when longer: fixed(12.5, 8, 4) gives
// " 12.5000".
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
    // The same elements as a row of the site's OMM CSV answers.
    QByteArray ommRow;
};

const QByteArray OmmHeader =
    "OBJECT_NAME,OBJECT_ID,EPOCH,MEAN_MOTION,ECCENTRICITY,INCLINATION,RA_OF_ASC_NODE,"
    "ARG_OF_PERICENTER,MEAN_ANOMALY,EPHEMERIS_TYPE,CLASSIFICATION_TYPE,NORAD_CAT_ID,"
    "ELEMENT_SET_NO,REV_AT_EPOCH,BSTAR,MEAN_MOTION_DOT,MEAN_MOTION_DDOT\r\n";

Satellite makeSatellite(int index, std::mt19937& random)
{
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    // Catalogue numbers start at 10000, so index 0 gives "10000". The justification cuts to five
    // characters, which keeps the number whole up to index 89,999.
    const QByteArray number = QByteArray::number(10000 + index).rightJustified(5, '0', true);
    Satellite satellite;
    satellite.catalogNumber = number;
    // The year in the name follows the index, 1957 + index % 69 (index 5 gives 1962). The
    // designator year below is drawn at random, so the two need not agree.
    satellite.nameLine = padded("GEN-" + QByteArray::number(index) + " (" +
                                    QByteArray::number(1957 + index % 69) + ")",
                                24);
    const int year = 1957 + static_cast<int>(unit(random) * 69);
    const QByteArray designator =
        padded(QByteArray::number(year % 100).rightJustified(2, '0') +
                   QByteArray::number(1 + index % 999).rightJustified(3, '0') + "A",
               8);
    // Epoch years cycle through 2024, 2025 and 2026, and the line keeps two digits of the year.
    // The day, from 1 up to 365, is zero-filled to twelve characters, so day 5.25 becomes
    // "005.25000000".
    const int epochYear = 2024 + index % 3;
    const double day = 1 + unit(random) * 364;
    const double inclination = unit(random) * 180;
    const double node = unit(random) * 360;
    const int eccentricity = static_cast<int>(unit(random) * 9999999);
    const double perigee = unit(random) * 360;
    const double anomaly = unit(random) * 360;
    const double motion = 1 + unit(random) * 15;
    satellite.line1 = "1 " + number + "U " + designator + " " +
                      QByteArray::number(epochYear % 100) + fixed(day, 12, 8).replace(' ', '0') +
                      "  .00001234  00000-0  12345-3 0  999" + QByteArray::number(index % 10);
    satellite.line2 = "2 " + number + " " + fixed(inclination, 8, 4) + " " + fixed(node, 8, 4) +
                      " " + QByteArray::number(eccentricity).rightJustified(7, '0') + " " +
                      fixed(perigee, 8, 4) + " " + fixed(anomaly, 8, 4) + " " +
                      fixed(motion, 11, 8) +
                      QByteArray::number(index % 100000).rightJustified(5, '0') + "7";
    // The epoch is 1 January plus the fractional day less one, so day 1.5 is noon. The ISO text
    // with milliseconds loses its trailing Z and gains three zeros, giving six fractional digits.
    const QDateTime epoch = QDateTime(QDate(epochYear, 1, 1), QTime(0, 0), Qt::UTC)
                                .addMSecs(static_cast<qint64>((day - 1) * 86'400'000));
    satellite.ommRow =
        "\"" + satellite.nameLine.trimmed() + "\"," + QByteArray::number(year) + "-" +
        QByteArray::number(1 + index % 999).rightJustified(3, '0') + "A," +
        epoch.toString(Qt::ISODateWithMs).chopped(1).toLatin1() + "000," +
        QByteArray::number(motion, 'f', 8) + ",." +
        QByteArray::number(eccentricity).rightJustified(7, '0') + "," +
        QByteArray::number(inclination, 'f', 4) + "," + QByteArray::number(node, 'f', 4) + "," +
        QByteArray::number(perigee, 'f', 4) + "," + QByteArray::number(anomaly, 'f', 4) + ",0,U," +
        QByteArray::number(10000 + index) + ",999," + QByteArray::number(index % 100000) +
        ",.12345E-3,.00001234,0\r\n";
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

QString CatalogueGenerator::ommFolder(const QString& root)
{
    return root + QLatin1String("/omm");
}

QString CatalogueGenerator::listFolder(const QString& root)
{
    return root + QLatin1String("/text files for tle");
}

bool CatalogueGenerator::write(const QString& root, int satellites, std::uint32_t seed)
{
    std::mt19937 random(seed);
    // Every satellite goes into CombinedRow and into one to three draws from FirstSiteRow up.
    // Draws can repeat, so a satellite can be listed twice in one category.
    std::uniform_int_distribution<int> otherCategory(CategoryCatalogue::FirstSiteRow,
                                                     CategoryCatalogue::RowCount - 1);
    std::uniform_int_distribution<int> extraCount(1, 3);

    std::array<QByteArray, CategoryCatalogue::RowCount> tle;
    std::array<QByteArray, CategoryCatalogue::RowCount> lists;
    std::array<QByteArray, CategoryCatalogue::RowCount> omm;
    // Each OMM file starts with the CSV header, and each list file starts with "\r\r\n" and a
    // title line naming the file.
    omm.fill(OmmHeader);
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
            omm[at] += satellite.ommRow;
        }
    }

    // Files are written only once every buffer is built. The first failing folder or file returns
    // false and leaves whatever was written before it.
    if (!QDir().mkpath(tleFolder(root)) || !QDir().mkpath(listFolder(root)) ||
        !QDir().mkpath(ommFolder(root)))
        return false;
    for (int row = 0; row < CategoryCatalogue::RowCount; ++row) {
        const QString name = CategoryCatalogue::textFileName(row);
        const auto at = static_cast<size_t>(row);
        if (!writeFile(tleFolder(root) + QLatin1Char('/') + name, tle[at]) ||
            !writeFile(listFolder(root) + QLatin1Char('/') + name, lists[at]) ||
            !writeFile(ommFolder(root) + QLatin1Char('/') + name, omm[at]))
            return false;
    }
    return true;
}
