/*
 * Checks TleTrustReport::of(line1, line2, now), which returns nine lines joined by CR LF with no
 * final terminator. They give each line's checksum, the catalogue number, the epoch, the age at
 * now, the period, the semi-major axis and the apogee and perigee heights. Any value that cannot
 * be read shows as "unknown". Reports follow the language set by ScopedLanguage.
 * CatalogueNumber::read, which reads the five-character number field, is checked last.
 */
#include "TleTrustReport.h"
#include "CatalogueNumber.h"
#include "QStringPrinting.h"
#include "ScopedLanguage.h"

#include <gtest/gtest.h>

namespace {
// Real sets from the catalogue's files, then sets made by hand with their check digits right
// unless a case is about them.
const QString IssLine1 = "1 25544U 98067A   18020.89808844  .00002078  00000-0  38550-4 0  9992";
const QString IssLine2 = "2 25544  51.6424  32.9776 0003646  28.7227  39.5332 15.54190080 95614";
const QString MolniyaLine1 =
    "1 07276U 74026A   18020.23876876  .00000137  00000-0 -68415-3 0  9998";
const QString MolniyaLine2 =
    "2 07276  62.8736 133.4813 6827707 288.5239  12.4629  2.45096043209911";
const QString GeoLine1 = "1 41882U 16077A   18020.54120315 -.00000327  00000-0  00000-0 0  9999";
const QString GeoLine2 = "2 41882   0.0145  44.5627 0009553  80.5691 294.1905  1.00275283  4208";
const QString MadeLine1 = "1 40000U 20001A   18020.00000000  .00000100  00000-0  10000-3 0  9993";
const QString MadeLine2 = "2 40000  98.7000 123.4567 0000001 100.0000 260.0000 14.20000000 12345";

// Times are made in UTC, so the expected epochs and ages do not shift with the machine's time
// zone.
QDateTime utc(int year, int month, int day, int hour = 0, int minute = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute), Qt::UTC);
}

QString withEpoch(const QString& epoch, QChar checkDigit)
{
    return "1 40000U 20001A   " + epoch + "  .00000100  00000-0  10000-3 0  999" + checkDigit;
}

// A fixed now keeps ages repeatable. The ISS epoch 18020.89808844 is 20 January 21:33:15, so at 25
// January 00:00 the age is 25.0 − 20.898 = 4.102 days, shown as 4.1.
const QDateTime Now = utc(2018, 1, 25);
} // namespace

// Apogee and perigee differ by twice a·e: 2 × 6783.15 × 0.0003646 ≈ 4.95 km, which is 407.49 −
// 402.54. The other sets below keep the same relation.
TEST(TleTrustReport, IssSetLineByLine)
{
    // Period and heights worked out by hand from the mean motion 15.54190080, eccentricity
    // 0.0003646 and inclination 51.6424.
    EXPECT_EQ(TleTrustReport::of(IssLine1, IssLine2, Now), "Checksum of line 1: valid\r\n"
                                                           "Checksum of line 2: valid\r\n"
                                                           "Catalogue number: 25544\r\n"
                                                           "Epoch: 20/1/2018 21:33:15 UTC\r\n"
                                                           "Age: 4.1 days\r\n"
                                                           "Period: 92.663 min\r\n"
                                                           "Semi-major axis: 6783.15 km\r\n"
                                                           "Apogee height: 407.49 km\r\n"
                                                           "Perigee height: 402.54 km");
}

// In French and German the numbers and dates take the reader's forms, and the days their
// plural as a native speaker writes it.
TEST(TleTrustReport, ReadsAsTheReadersLanguageWritesIt)
{
    const struct
    {
        const char* locale;
        const char* report;
    } languages[] = {
        {"fr_FR", "Somme de contrôle de la ligne 1\u00A0: valide\r\n"
                  "Somme de contrôle de la ligne 2\u00A0: valide\r\n"
                  "Numéro de catalogue\u00A0: 25544\r\n"
                  "Époque\u00A0: 20/01/2018 21:33:15 UTC\r\n"
                  "Âge\u00A0: 4,1\u00A0jours\r\n"
                  "Période\u00A0: 92,663 min\r\n"
                  "Demi-grand axe\u00A0: 6\u202F783,15 km\r\n"
                  "Altitude de l’apogée\u00A0: 407,49 km\r\n"
                  "Altitude du périgée\u00A0: 402,54 km"},
        {"de_DE", "Prüfsumme von Zeile 1: gültig\r\n"
                  "Prüfsumme von Zeile 2: gültig\r\n"
                  "Katalognummer: 25544\r\n"
                  "Epoche: 20.01.2018 21:33:15 UTC\r\n"
                  "Alter: 4,1\u00A0Tage\r\n"
                  "Umlaufzeit: 92,663 min\r\n"
                  "Große Halbachse: 6.783,15 km\r\n"
                  "Apogäumshöhe: 407,49 km\r\n"
                  "Perigäumshöhe: 402,54 km"},
    };
    for (const auto& language : languages) {
        // translated() must hold, so a missing translation stops this language instead of
        // comparing English text.
        const ScopedLanguage speaking(QString::fromLatin1(language.locale));
        ASSERT_TRUE(speaking.translated()) << language.locale;
        EXPECT_EQ(TleTrustReport::of(IssLine1, IssLine2, Now), QString::fromUtf8(language.report));
    }
    // The set's epoch is 20.89808844 January 2018.
    const struct
    {
        const char* locale;
        QDateTime now;
        const char* age;
    } ages[] = {
        {"fr_FR", utc(2018, 1, 20, 23, 0), "Âge\u00A0: 0,1\u00A0jour"},
        {"fr_FR", utc(2018, 1, 22, 9, 0), "Âge\u00A0: 1,5\u00A0jour"},
        {"fr_FR", utc(2018, 1, 22, 21, 0), "Âge\u00A0: 2,0\u00A0jours"},
        {"fr_FR", utc(2018, 1, 20, 12, 0), "Âge\u00A0: l’époque est dans 0,4\u00A0jour"},
        {"fr_FR", utc(2018, 1, 18, 12, 0), "Âge\u00A0: l’époque est dans 2,4\u00A0jours"},
        {"de_DE", utc(2018, 1, 21, 21, 0), "Alter: 1,0\u00A0Tage"},
        {"de_DE", utc(2018, 1, 22, 9, 0), "Alter: 1,5\u00A0Tage"},
        {"de_DE", utc(2018, 1, 20, 12, 0), "Alter: Die Epoche liegt 0,4\u00A0Tage in der Zukunft"},
    };
    // The plural follows the rounded figure. At 22 January 21:00 the age is 1.98 days, shown as
    // 2,0, and takes the French plural, while 1.48, shown as 1,5, stays singular. German uses Tage
    // even at 1,0.
    for (const auto& c : ages) {
        const ScopedLanguage language(QString::fromLatin1(c.locale));
        const QString report = TleTrustReport::of(IssLine1, IssLine2, c.now);
        EXPECT_TRUE(report.contains(QString::fromUtf8(c.age) + "\r\n")) << qPrintable(report);
    }
}

struct TrustCase
{
    const char* name;
    QString line1;
    QString line2;
    QDateTime now;
    QStringList expected; // lines the section holds, each whole
};

// Lets the test framework print a case by its name rather than its raw contents.
void PrintTo(const TrustCase& c, std::ostream* out)
{
    *out << c.name;
}

class TleTrustReportCase : public ::testing::TestWithParam<TrustCase>
{
};

// Each case lists only the lines it is about; the rest of the report is not compared.
TEST_P(TleTrustReportCase, SaysWhatTheSetGives)
{
    const TrustCase& c = GetParam();
    const QStringList lines = TleTrustReport::of(c.line1, c.line2, c.now).split("\r\n");
    // Splitting on CR LF gives exactly nine entries only because the report has no trailing
    // terminator, whatever fails to read.
    EXPECT_EQ(lines.size(), 9);
    for (const QString& line : c.expected)
        EXPECT_TRUE(lines.contains(line)) << line.toStdString() << "\nin\n"
                                          << lines.join('\n').toStdString();
}

// A wrong checksum or mismatched catalogue numbers still leave the period computed. The made epoch
// 18020.0 is 20 January 00:00, so 3 February 00:00 is exactly 14.0 days and not yet old, while
// 02:24 later is 14.1 and old. By 30.1 days the report adds "positions from it are poor". Day 0
// and day 366 roll into the neighbouring year, and day 367 gives no epoch. A letter, a blank or a
// cut in a field makes only the values built from it unknown.
INSTANTIATE_TEST_SUITE_P(
    Cases, TleTrustReportCase,
    ::testing::Values(
        TrustCase{"WrongCheckDigits",
                  IssLine1.left(68) + "3",
                  IssLine2.left(68) + "7",
                  Now,
                  {"Checksum of line 1: wrong, the line says 3 but its digits give 2",
                   "Checksum of line 2: wrong, the line says 7 but its digits give 4",
                   "Period: 92.663 min"}},
        // A minus sign in the drag term counts 1 towards the check digit.
        TrustCase{"MolniyaWithMinusSigns",
                  MolniyaLine1,
                  MolniyaLine2,
                  Now,
                  {"Checksum of line 1: valid", "Catalogue number: 7276",
                   "Period: 587.490 min", "Semi-major axis: 23235.96 km",
                   "Apogee height: 32722.66 km", "Perigee height: 992.99 km"}},
        TrustCase{"Geostationary",
                  GeoLine1,
                  GeoLine2,
                  Now,
                  {"Checksum of line 1: valid", "Checksum of line 2: valid",
                   "Period: 1436.100 min", "Semi-major axis: 42164.81 km",
                   "Apogee height: 35826.95 km", "Perigee height: 35746.39 km"}},
        TrustCase{"NearCircular",
                  MadeLine1,
                  MadeLine2,
                  Now,
                  {"Checksum of line 2: valid", "Period: 101.348 min",
                   "Semi-major axis: 7200.65 km", "Apogee height: 822.51 km",
                   "Perigee height: 822.51 km"}},
        // A set that has the satellite dip below the surface still shows what it says.
        TrustCase{"PerigeeBelowTheSurface",
                  MadeLine1,
                  "2 40000  51.6000 123.4567 0500000 100.0000 260.0000 16.40000000 12341",
                  Now,
                  {"Checksum of line 2: valid", "Period: 87.816 min",
                   "Apogee height: 493.56 km", "Perigee height: -160.89 km"}},
        TrustCase{"AlphaFive",
                  "1 A0001U 20001A   18020.00000000  .00000100  00000-0  10000-3 0  9990",
                  "2 A0001  97.5000 123.4567 0001000 100.0000 260.0000 14.80000000 12345",
                  Now,
                  {"Checksum of line 1: valid", "Checksum of line 2: valid",
                   "Catalogue number: 100001 (written A0001)", "Period: 97.235 min",
                   "Apogee height: 627.05 km", "Perigee height: 625.65 km"}},
        TrustCase{"MismatchedNumbers",
                  "1 25544U 20001A   18020.00000000  .00000100  00000-0  10000-3 0  9999",
                  "2 25545  51.6424 123.4567 0003646 100.0000 260.0000 15.54190080 12344",
                  Now,
                  {"Catalogue number: line 1 says 25544, line 2 says 25545; they differ",
                   "Period: 92.663 min"}},
        TrustCase{"Year57Is1957",
                  withEpoch("57001.00000000", '5'),
                  MadeLine2,
                  Now,
                  {"Checksum of line 1: valid", "Epoch: 1/1/1957 00:00:00 UTC",
                   "Age: 22304.0 days, old: positions from it are poor"}},
        TrustCase{"Year56Is2056AndDay366OfALeapYear",
                  withEpoch("56366.50000000", '3'),
                  MadeLine2,
                  utc(2056, 12, 30, 12),
                  {"Epoch: 31/12/2056 12:00:00 UTC", "Age: the epoch is 1.0 days in the future"}},
        TrustCase{"Day366OfAnotherYearIsTheNextNewYear",
                  withEpoch("17366.75000000", '7'),
                  MadeLine2,
                  utc(2018, 1, 1, 20, 24),
                  {"Epoch: 1/1/2018 18:00:00 UTC", "Age: 0.1 days"}},
        TrustCase{"Day0IsTheLastDayOfTheYearBefore",
                  withEpoch("18000.50000000", '6'),
                  MadeLine2,
                  Now,
                  {"Epoch: 31/12/2017 12:00:00 UTC", "Age: 24.5 days, old"}},
        TrustCase{"Day367IsNoDay",
                  withEpoch("18367.00000000", '7'),
                  MadeLine2,
                  Now,
                  {"Checksum of line 1: valid", "Epoch: unknown", "Age: unknown"}},
        TrustCase{
            "JustUnder14Days", MadeLine1, MadeLine2, utc(2018, 2, 2, 21, 36), {"Age: 13.9 days"}},
        TrustCase{
            "Exactly14DaysIsNotOld", MadeLine1, MadeLine2, utc(2018, 2, 3), {"Age: 14.0 days"}},
        TrustCase{"JustOver14Days",
                  MadeLine1,
                  MadeLine2,
                  utc(2018, 2, 3, 2, 24),
                  {"Age: 14.1 days, old"}},
        TrustCase{"JustUnder30Days",
                  MadeLine1,
                  MadeLine2,
                  utc(2018, 2, 18, 21, 36),
                  {"Age: 29.9 days, old"}},
        TrustCase{"JustOver30Days",
                  MadeLine1,
                  MadeLine2,
                  utc(2018, 2, 19, 2, 24),
                  {"Age: 30.1 days, old: positions from it are poor"}},
        TrustCase{"FutureEpoch",
                  MadeLine1,
                  MadeLine2,
                  utc(2018, 1, 19, 12),
                  {"Age: the epoch is 0.5 days in the future"}},
        TrustCase{"LettersAndBlanksInFields",
                  "1      U 20001A   18O20.00000000  .00000100  00000-0  10000-3 0  9999",
                  "2 40000  98.7000 123.4567 000 001 100.0000 260.0000             12348",
                  Now,
                  {"Checksum of line 1: valid", "Checksum of line 2: valid",
                   "Catalogue number: unknown", "Epoch: unknown", "Age: unknown", "Period: unknown",
                   "Semi-major axis: unknown", "Apogee height: unknown",
                   "Perigee height: unknown"}},
        TrustCase{"NoCheckDigit",
                  MadeLine1.left(68) + " ",
                  MadeLine2.left(68) + "X",
                  Now,
                  {"Checksum of line 1: unknown, column 69 holds no digit",
                   "Checksum of line 2: unknown, column 69 holds no digit"}},
        // Cut off in the middle of the epoch and of the mean motion: no guess from part of
        // a field.
        TrustCase{"LinesCutShort",
                  MadeLine1.left(25),
                  MadeLine2.left(58),
                  Now,
                  {"Checksum of line 1: unknown, the line is shorter than 69 characters",
                   "Checksum of line 2: unknown, the line is shorter than 69 characters",
                   "Catalogue number: 40000", "Epoch: unknown", "Period: unknown"}},
        // Lines of another kind in the places of line 1 and line 2 give no values.
        TrustCase{"SwappedLines",
                  MadeLine2,
                  MadeLine1,
                  Now,
                  {"Catalogue number: unknown", "Epoch: unknown", "Period: unknown"}},
        TrustCase{"EmptyLines",
                  QString(),
                  QString(),
                  Now,
                  {"Checksum of line 1: unknown, the line is shorter than 69 characters",
                   "Catalogue number: unknown", "Epoch: unknown", "Perigee height: unknown"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CatalogueNumber, ReadsDigitsAndTheLetterForm)
{
    const std::vector<std::pair<QString, std::optional<int>>> cases = {
        {"25544", 25544},
        {"00005", 5},
        {"    5", 5},
        {"A0001", 100001},
        {"H9999", 179999},
        {"J0000", 180000}, // I is left out
        {"N9999", 229999},
        {"P0000", 230000}, // and so is O
        {"Z9999", 339999},
        {"I0000", std::nullopt},
        {"O0000", std::nullopt},
        {"a0001", std::nullopt},
        {"A 001", std::nullopt},
        {"255 4", std::nullopt},
        {"2554", std::nullopt},
        {"     ", std::nullopt},
        {"AA001", std::nullopt}};
    for (const auto& [field, number] : cases)
        EXPECT_EQ(CatalogueNumber::read(field), number) << field.toStdString();
}
