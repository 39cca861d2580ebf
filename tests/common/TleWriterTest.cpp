/*
 * Checks that TleWriter turns OMM rows into three-line element sets exactly as the site writes
 * them, and checks the CatalogueNumber and DecimalText parts it is written from. Rows are built by
 * hand (issRecord) or taken back out of existing element lines (recordOf). They are then sent as
 * CSV or JSON (csvOf, jsonOf) through OmmReader into TleWriter::append. append either adds
 * CRLF-ended lines to a byte array and returns an empty reason, or returns why it left the row
 * out. The round-trip test reads every fixture set and first drops the sets an OMM row cannot
 * carry exactly (carriedByOmm).
 */
#include "TleWriter.h"
#include "CatalogueNumber.h"
#include "DecimalText.h"
#include "OmmReader.h"
#include "QStringPrinting.h"
#include "TextLines.h"
#include "TleChecksum.h"
#include "TleDecoder.h"

#include <QDir>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {
// Padded with blanks to 24 columns, the width the writer gives every name line.
const QString IssName = "ISS (ZARYA)             ";
// The element lines the writer must reproduce from issRecord, checksum digits included.
const QString IssLine1 = "1 25544U 98067A   08264.51782528 -.00002182  00000-0 -11606-4 0  2927";
const QString IssLine2 = "2 25544  51.6416 247.4627 0006703 130.5360 325.0288 15.72125391563537";

// The ISS row as the site's OMM answers give it.
OmmRecord issRecord()
{
    // Values are written as OMM gives them, not as the columns show them. ArgOfPericenter
    // "130.536" must come out padded as "130.5360", ElementSetNo "292" as " 292", and Bstar
    // -1.1606e-05 as "-11606-4", that is 0.11606e-4. The epoch's 12:25:40.104192 is 44740.104192
    // s, which divided by 86400 gives exactly .51782528.
    OmmRecord record;
    record[OmmKey::ObjectName] = "ISS (ZARYA)";
    record[OmmKey::ObjectId] = "1998-067A";
    record[OmmKey::Epoch] = "2008-09-20T12:25:40.104192";
    record[OmmKey::MeanMotion] = "15.72125391";
    record[OmmKey::Eccentricity] = "0.0006703";
    record[OmmKey::Inclination] = "51.6416";
    record[OmmKey::RaOfAscNode] = "247.4627";
    record[OmmKey::ArgOfPericenter] = "130.536";
    record[OmmKey::MeanAnomaly] = "325.0288";
    record[OmmKey::EphemerisType] = "0";
    record[OmmKey::ClassificationType] = "U";
    record[OmmKey::NoradCatId] = "25544";
    record[OmmKey::ElementSetNo] = "292";
    record[OmmKey::RevAtEpoch] = "56353";
    record[OmmKey::Bstar] = "-1.1606e-05";
    record[OmmKey::MeanMotionDot] = "-2.182e-05";
    record[OmmKey::MeanMotionDdot] = "0";
    return record;
}

// On success returns the written lines; otherwise returns the reason after "left out: ", so a
// failing case shows why in the test output instead of as an empty string.
QString written(const OmmRecord& record,
                TleWriter::SixDigitNumbers numbers = TleWriter::SixDigitNumbers::Letter)
{
    QByteArray out;
    const QString reason = TleWriter(numbers).append(record, out);
    return reason.isEmpty() ? QString::fromUtf8(out) : QStringLiteral("left out: ") + reason;
}

// " 11606-4" as "0.11606e-4", "-.00002182" as "-0.00002182": the values of an element line's
// columns as an OMM answer writes them.
QByteArray mantissaValue(const QString& field)
{
    // The field is a sign or blank, five mantissa digits and a signed exponent digit: "-11606-4"
    // gives sign "-", "11606" and "-4", so "-0.11606e-4".
    const QString sign = field.at(0) == '-' ? "-" : "";
    return (sign + "0." + field.mid(1, 5) + "e" + field.mid(6, 2)).toLatin1();
}

QByteArray trimmedColumns(const QString& line, int start, int width)
{
    // start is the 1-based column number used for element lines, so start - 1 is the string index.
    return line.mid(start - 1, width).trimmed().toLatin1();
}

// The OMM row of an element set, each value the text of its columns.
OmmRecord recordOf(const QString& name, const QString& line1, const QString& line2)
{
    OmmRecord record;
    record[OmmKey::ObjectName] = name.trimmed().toUtf8();
    const QString id = line1.mid(9, 8).trimmed();
    if (!id.isEmpty()) {
        const int year = id.left(2).toInt();
        record[OmmKey::ObjectId] =
            (QString::number(year < 57 ? 2000 + year : 1900 + year) + "-" + id.mid(2)).toLatin1();
    }
    // Columns 19-20 are the year, 21-23 the day of the year, and 25-32 the day's fraction in
    // hundred-millionths.
    const int year = line1.mid(18, 2).toInt();
    const double day = line1.mid(20, 3).toInt();
    // A hundred-millionth of a day is 864 microseconds, so the time is exact.
    const qint64 micros = line1.mid(24, 8).toLongLong() * 864;
    // Day 1 is 1 January, hence day - 1. QDateTime keeps only milliseconds, so the microseconds
    // are cut here and written out separately below.
    const QDateTime epoch =
        QDateTime(QDate(year < 57 ? 2000 + year : 1900 + year, 1, 1), QTime(0, 0), Qt::UTC)
            .addDays(static_cast<qint64>(day) - 1)
            .addMSecs(micros / 1000);
    // micros % 1'000'000 is the second's fraction in microseconds (104192 for the ISS),
    // zero-padded to six digits after the seconds.
    record[OmmKey::Epoch] = (epoch.toString("yyyy-MM-ddTHH:mm:ss.") +
                             QString("%1").arg(micros % 1'000'000, 6, 10, QChar('0')))
                                .toLatin1();
    record[OmmKey::MeanMotion] = trimmedColumns(line2, 53, 11);
    // Columns 27-33 carry an implied leading decimal point, which the OMM value spells out.
    record[OmmKey::Eccentricity] = "0." + trimmedColumns(line2, 27, 7);
    record[OmmKey::Inclination] = trimmedColumns(line2, 9, 8);
    record[OmmKey::RaOfAscNode] = trimmedColumns(line2, 18, 8);
    record[OmmKey::ArgOfPericenter] = trimmedColumns(line2, 35, 8);
    record[OmmKey::MeanAnomaly] = trimmedColumns(line2, 44, 8);
    record[OmmKey::EphemerisType] = trimmedColumns(line1, 63, 1);
    record[OmmKey::ClassificationType] = trimmedColumns(line1, 8, 1);
    // Read through CatalogueNumber, so a letter form in columns 3-7 becomes the six-digit number
    // it stands for.
    record[OmmKey::NoradCatId] =
        QByteArray::number(*CatalogueNumber::read(QStringView(line1).mid(2, 5)));
    // Trimmed, so the blanks that pad short set numbers and revolution counts are not part of the
    // OMM value.
    record[OmmKey::ElementSetNo] = trimmedColumns(line1, 65, 4);
    record[OmmKey::RevAtEpoch] = trimmedColumns(line2, 64, 5);
    // Columns 54-61 are BSTAR and columns 45-52 the second derivative, both in the five-digit
    // mantissa form.
    record[OmmKey::Bstar] = mantissaValue(line1.mid(53, 8));
    record[OmmKey::MeanMotionDdot] = mantissaValue(line1.mid(44, 8));
    // Columns 34-43 start with a sign or blank before the decimal point: "-.00002182" becomes
    // "-0.00002182" and " .00001234" becomes "0.00001234".
    const QString dot = line1.mid(33, 10);
    record[OmmKey::MeanMotionDot] = ((dot.at(0) == '-' ? "-0" : "0") + dot.mid(1)).toLatin1();
    return record;
}

QByteArray csvField(const QByteArray& text)
{
    // Only fields holding a comma or a quote are quoted, with inner quotes doubled: A "B" becomes
    // "A ""B""".
    if (!text.contains(',') && !text.contains('"'))
        return text;
    return '"' + QByteArray(text).replace("\"", "\"\"") + '"';
}

// Reversed column order, to show that columns are found by name.
QByteArray csvOf(const QList<OmmRecord>& records)
{
    // Keys run from the last to the first, both in the header and in every row. A key a record
    // lacks is written as an empty field, so each row keeps the header's field count.
    QByteArrayList header;
    for (int key = OmmKeyCount - 1; key >= 0; --key)
        header << OmmRecord::nameOf(static_cast<OmmKey>(key));
    QByteArray csv = header.join(',') + "\r\n";
    for (const OmmRecord& record : records) {
        QByteArrayList fields;
        for (int key = OmmKeyCount - 1; key >= 0; --key)
            fields << csvField(record[static_cast<OmmKey>(key)].value_or(""));
        csv += fields.join(',') + "\r\n";
    }
    return csv;
}

// Numbers unquoted, as the site writes them.
QByteArray jsonOf(const QList<OmmRecord>& records)
{
    // Only these four keys are written as JSON strings, with backslashes and quotes escaped; every
    // other value goes in raw, as a JSON number.
    const QList<OmmKey> strings = {OmmKey::ObjectName, OmmKey::ObjectId, OmmKey::Epoch,
                                   OmmKey::ClassificationType};
    QByteArrayList objects;
    for (const OmmRecord& record : records) {
        QByteArrayList members;
        for (int i = 0; i < OmmKeyCount; ++i) {
            const auto key = static_cast<OmmKey>(i);
            // An absent key leaves the member out altogether rather than writing null.
            if (!record[key])
                continue;
            const QByteArray value =
                strings.contains(key)
                    ? '"' + QByteArray(*record[key]).replace("\\", "\\\\").replace("\"", "\\\"") +
                          '"'
                    : *record[key];
            members << '"' + QByteArray(OmmRecord::nameOf(key)) + "\":" + value;
        }
        objects << "{" + members.join(",") + "}";
    }
    return "[" + objects.join(",\n") + "]";
}

// Every set of the fixtures' category files, one file after another.
QStringList fixtureSets()
{
    QStringList sets;
    // QUORVEL_TEST_DATA is a path given at build time. Names are listed in sorted order, so the
    // sets come in the same order on every run.
    const QDir folder(QStringLiteral(QUORVEL_TEST_DATA) + "/tle");
    for (const QString& name : folder.entryList({"*.txt"}, QDir::Files, QDir::Name)) {
        const QStringList lines =
            TextLines::readFile(folder.filePath(name)).value_or(QStringList());
        for (qsizetype i = 0; i + 2 < lines.size(); i += 3)
            sets << lines[i] + "\r\n" + lines[i + 1] + "\r\n" + lines[i + 2] + "\r\n";
    }
    return sets;
}

// What an OMM row cannot carry of an element line: which of the site's two ways a zero was
// written in, and the zeros some older sets put before their element set number or an angle.
bool carriedByOmm(const QString& set)
{
    // The writer writes a zero in exponent form as " 00000-0", as the rounding test shows, so a
    // set holding " 00000+0" could never come back the same.
    static const QRegularExpression zeroPlus(" 00000\\+0");
    // "1 " plus 61 characters reaches column 64, so this matches a 0 and a digit at columns 65-66:
    // a set number padded with zeros where the writer pads with blanks.
    static const QRegularExpression paddedSetNumber("\\r\\n1 .{61} 0\\d");
    static const QRegularExpression paddedAngle("\\r\\n2 (.{6}|.{15}|.{32}|.{41})0\\d\\d\\.");
    return !set.contains(zeroPlus) && !set.contains(paddedSetNumber) && !set.contains(paddedAngle);
}
} // namespace

TEST(TleWriter, WritesTheSiteOwnLinesForAnOmmRow)
{
    // The whole set, name included, with CRLF after each of the three lines.
    EXPECT_EQ(written(issRecord()), IssName + "\r\n" + IssLine1 + "\r\n" + IssLine2 + "\r\n");
}

// Each set of the fixtures, turned into an OMM row and back, in CSV and in JSON, with the
// columns in another order than the site's: the same lines, and so the same decoded orbit.
TEST(TleWriter, FixtureSetsComeBackFromOmmAsTheyWere)
{
    QStringList sets = fixtureSets();
    // Checked both before and after filtering, so a filter that dropped nearly everything would
    // fail here rather than pass on too few sets.
    ASSERT_GT(sets.size(), 2000);
    sets.removeIf([](const QString& set) { return !carriedByOmm(set); });
    ASSERT_GT(sets.size(), 2000);
    QList<OmmRecord> records;
    for (const QString& set : sets) {
        const QStringList lines = set.split("\r\n");
        // Splitting a CRLF-ended set gives four parts, the last one empty; only the first three
        // are used.
        records << recordOf(lines[0], lines[1], lines[2]);
    }
    // One writer per body. The same records go through both formats, so any difference in the
    // output comes from the reading alone.
    for (const QByteArray& body : {csvOf(records), jsonOf(records)}) {
        const TleWriter writer(TleWriter::SixDigitNumbers::Letter);
        QByteArray text;
        QStringList reasons;
        // OmmReader calls the lambda once per row it reads; a row's reason is collected and the
        // rows after it are still written.
        const OmmReader::Result result = OmmReader::read(body, [&](const OmmRecord& record) {
            if (const QString reason = writer.append(record, text); !reason.isEmpty())
                reasons << reason;
        });
        EXPECT_TRUE(result.fault.isEmpty()) << qPrintable(result.fault);
        EXPECT_EQ(reasons, QStringList());
        // SkipEmptyParts drops only the empty part after the final CRLF; name lines are padded
        // with blanks and so are never empty.
        const QStringList back = QString::fromUtf8(text).split("\r\n", Qt::SkipEmptyParts);
        ASSERT_EQ(back.size(), 3 * sets.size());
        for (qsizetype i = 0; i < sets.size(); ++i) {
            const QString set =
                back[3 * i] + "\r\n" + back[3 * i + 1] + "\r\n" + back[3 * i + 2] + "\r\n";
            // The site pads names to 24 columns; a few fixtures' names are not.
            const QStringList lines = sets[i].split("\r\n");
            EXPECT_EQ(back[3 * i].trimmed(), lines[0].trimmed());
            EXPECT_EQ(back[3 * i + 1], lines[1]) << qPrintable(sets[i]);
            // ASSERT rather than EXPECT, so a first mismatch stops the loop instead of flooding
            // the output.
            ASSERT_EQ(back[3 * i + 2], lines[2]) << qPrintable(sets[i]);
        }
    }
}

TEST(TleWriter, SixDigitNumbersTakeALetterForTheirFirstTwoDigits)
{
    const struct
    {
        int number;
        const char* columns;
    } cases[] = {{5, "00005"},      {99999, "99999"},  {100000, "A0000"}, {179999, "H9999"},
                 {180000, "J0000"}, {230000, "P0000"}, {339999, "Z9999"}};
    for (const auto& c : cases) {
        const auto columns = CatalogueNumber::write(c.number);
        ASSERT_TRUE(columns) << c.number;
        // The columns are read as exactly Width characters from data(), with no terminator relied
        // on.
        const QString text = QString::fromLatin1(columns->data(), CatalogueNumber::Width);
        EXPECT_EQ(text, c.columns);
        EXPECT_EQ(CatalogueNumber::read(text), c.number);

        OmmRecord record = issRecord();
        record[OmmKey::NoradCatId] = QByteArray::number(c.number);
        // Four parts: the three lines and the empty one after the last CRLF.
        const QStringList lines = written(record).split("\r\n");
        ASSERT_EQ(lines.size(), 4) << qPrintable(lines.join('|'));
        EXPECT_EQ(lines[1].mid(2, 5), c.columns);
        EXPECT_EQ(lines[2].mid(2, 5), c.columns);
        // A letter form is shown as the number it stands for.
        const QString shown = c.number < 100000 ? text : QString::number(c.number);
        EXPECT_TRUE(DecodeTle("X", lines[1], QString()).contains("Catalog No.: " + shown + "\r\n"))
            << qPrintable(DecodeTle("X", lines[1], QString()));
    }
    // Past Z9999, and below zero, there is no form to write.
    EXPECT_FALSE(CatalogueNumber::write(340000));
    EXPECT_FALSE(CatalogueNumber::write(-1));
}

// Rounded once from the value's text, half away from zero, carried into the next digit or the
// exponent; the checksum follows the written columns.
TEST(TleWriter, RoundsEachValueFromItsText)
{
    const struct
    {
        OmmKey key;
        const char* value;
        int line;
        int start;
        const char* columns;
    } cases[] = {
        {OmmKey::Bstar, "0.999996e-3", 1, 54, " 10000-2"},
        {OmmKey::Bstar, "0.000999994", 1, 54, " 99999-3"},
        {OmmKey::Bstar, "-0.000123455", 1, 54, "-12346-3"},
        {OmmKey::Bstar, "0", 1, 54, " 00000-0"},
        {OmmKey::Bstar, "-0.0", 1, 54, " 00000-0"},
        {OmmKey::Bstar, "1.5", 1, 54, " 15000+1"},
        {OmmKey::Bstar, "3e-12", 1, 54, " 00300-9"},
        {OmmKey::Bstar, "4e-15", 1, 54, " 00000-0"},
        {OmmKey::MeanMotionDdot, "1.23456E-10", 1, 45, " 12346-9"},
        {OmmKey::MeanMotionDot, "0.000000005", 1, 34, " .00000001"},
        {OmmKey::MeanMotionDot, "-0.000000004999", 1, 34, "-.00000000"},
        {OmmKey::MeanMotionDot, "-0.123456785", 1, 34, "-.12345679"},
        {OmmKey::Epoch, "2026-12-31T23:59:59.9999", 1, 19, "26366.00000000"},
        {OmmKey::Epoch, "2024-12-31T12:00:00", 1, 19, "24366.50000000"},
        {OmmKey::Epoch, "2000-01-01T00:00:00.000432Z", 1, 19, "00001.00000001"},
        {OmmKey::Epoch, "1957-10-04T19:28:34", 1, 19, "57277.81150463"},
        {OmmKey::Inclination, "51.64165", 2, 9, " 51.6417"},
        {OmmKey::Inclination, "0", 2, 9, "  0.0000"},
        {OmmKey::RaOfAscNode, "359.99996", 2, 18, "360.0000"},
        {OmmKey::Eccentricity, "0.00067035", 2, 27, "0006704"},
        {OmmKey::Eccentricity, "1.2E-7", 2, 27, "0000001"},
        {OmmKey::MeanMotion, "1.000000005", 2, 53, " 1.00000001"},
        {OmmKey::MeanMotion, "99.999999994", 2, 53, "99.99999999"},
        {OmmKey::ElementSetNo, "12345", 1, 65, "2345"},
        {OmmKey::RevAtEpoch, "123456", 2, 64, "23456"},
        {OmmKey::RevAtEpoch, "7", 2, 64, "    7"},
        {OmmKey::ObjectId, "2026-123ABC", 1, 10, "26123ABC"},
    };
    for (const auto& c : cases) {
        OmmRecord record = issRecord();
        record[c.key] = c.value;
        const QStringList lines = written(record).split("\r\n");
        ASSERT_EQ(lines.size(), 4) << c.value << ": " << qPrintable(lines.join('|'));
        const QString line = lines[c.line];
        EXPECT_EQ(line.mid(c.start - 1, qstrlen(c.columns)), c.columns) << c.value;
        // Each written line keeps 69 columns, whatever the value.
        EXPECT_EQ(line.size(), 69);
        // The checksum is taken over the rounded columns as written, not over the value given.
        EXPECT_EQ(TleChecksum::computed(line), TleChecksum::stated(line)) << c.value;
    }
}

// Each reason a row is left out of the file, and the row never half written.
TEST(TleWriter, LeavesOutWhatTheColumnsCannotCarryAndSaysWhy)
{
    // In each case one key is changed on the ISS row, or removed with std::nullopt.
    const struct
    {
        OmmKey key;
        std::optional<QByteArray> value;
        TleWriter::SixDigitNumbers numbers;
        const char* reason;
    } cases[] = {
        {OmmKey::NoradCatId, "340000", TleWriter::SixDigitNumbers::Letter,
         "its catalogue number is past 339999, the largest the TLE columns can carry"},
        {OmmKey::NoradCatId, "100000", TleWriter::SixDigitNumbers::LeaveOut,
         "its catalogue number has six digits and SixDigitNumbers=leave-out is set"},
        {OmmKey::NoradCatId, "25544.5", TleWriter::SixDigitNumbers::Letter,
         "its NORAD_CAT_ID 25544.5 is not a whole number of 0 or more"},
        {OmmKey::MeanMotion, std::nullopt, TleWriter::SixDigitNumbers::Letter,
         "it has no MEAN_MOTION"},
        {OmmKey::MeanMotion, "fast", TleWriter::SixDigitNumbers::Letter,
         "its MEAN_MOTION \"fast\" is not a number"},
        {OmmKey::MeanMotion, "nan", TleWriter::SixDigitNumbers::Letter,
         "its MEAN_MOTION \"nan\" is not a number"},
        {OmmKey::MeanMotion, "99.999999995", TleWriter::SixDigitNumbers::Letter,
         "its MEAN_MOTION 99.999999995 is outside 0 to 99.99999999 revolutions a day"},
        {OmmKey::Eccentricity, "1", TleWriter::SixDigitNumbers::Letter,
         "its ECCENTRICITY 1 is outside 0 to 0.9999999"},
        {OmmKey::Eccentricity, "-0.1", TleWriter::SixDigitNumbers::Letter,
         "its ECCENTRICITY -0.1 is outside 0 to 0.9999999"},
        {OmmKey::MeanMotionDot, "0.999999996", TleWriter::SixDigitNumbers::Letter,
         "its MEAN_MOTION_DOT 0.999999996 is 1 or more"},
        {OmmKey::Bstar, "2e9", TleWriter::SixDigitNumbers::Letter, "its BSTAR 2e9 is 1e9 or more"},
        {OmmKey::Inclination, "-1", TleWriter::SixDigitNumbers::Letter,
         "its INCLINATION -1 is outside 0 to 999.9999"},
        {OmmKey::Epoch, "2057-01-01T00:00:00", TleWriter::SixDigitNumbers::Letter,
         "its EPOCH \"2057-01-01T00:00:00\" is not a time from 1957 to 2056"},
        {OmmKey::Epoch, "2026-02-30T00:00:00", TleWriter::SixDigitNumbers::Letter,
         "its EPOCH \"2026-02-30T00:00:00\" is not a time from 1957 to 2056"},
        {OmmKey::ObjectId, "UNKNOWN", TleWriter::SixDigitNumbers::Letter,
         "its OBJECT_ID \"UNKNOWN\" is not an international designator"},
        {OmmKey::EphemerisType, "12", TleWriter::SixDigitNumbers::Letter,
         "its EPHEMERIS_TYPE 12 has more than one digit"},
        {OmmKey::ClassificationType, "UU", TleWriter::SixDigitNumbers::Letter,
         "its CLASSIFICATION_TYPE \"UU\" is not one letter"},
        {OmmKey::ObjectName, std::nullopt, TleWriter::SixDigitNumbers::Letter,
         "it has no OBJECT_NAME"},
    };
    for (const auto& c : cases) {
        OmmRecord record = issRecord();
        record[c.key] = c.value;
        // The output is filled beforehand; it must be unchanged after a row is left out, so no
        // line of that row is written.
        QByteArray out = "before";
        EXPECT_EQ(TleWriter(c.numbers).append(record, out), c.reason);
        EXPECT_EQ(out, "before");
    }
    OmmRecord cut = issRecord();
    // A fault set on the record, such as the reader's field-count mismatch, is given back as the
    // reason itself.
    cut.fault = "the row has 3 fields where the header names 17";
    EXPECT_EQ(written(cut), "left out: the row has 3 fields where the header names 17");
}

// The name line as the site writes it: ASCII only, cut to 24 columns, never a line of its own;
// and the name as written for every name that is not written as sent.
TEST(TleWriter, NameLinesHoldAtMost24AsciiCharacters)
{
    // Seven copies of the 16-character text make 112 characters; the first 100 are kept.
    const QByteArray hundred = QByteArray("COSMOS 2251 DEB ").repeated(7).left(100);
    const struct
    {
        const char* what;
        QByteArray name;
        std::optional<QByteArray> designator;
        QByteArray line;
        std::optional<QByteArray> renamed;
    } cases[] = {
        {"as sent", "ISS (ZARYA)", "1998-067A", "ISS (ZARYA)             ", std::nullopt},
        {"24 characters", "STARLINK-31337 [DTC] EXT", "1998-067A", "STARLINK-31337 [DTC] EXT",
         std::nullopt},
        {"25 characters, cut", "STARLINK-31337 [DTC] EXT2", "1998-067A", "STARLINK-31337 [DTC] EXT",
         "STARLINK-31337 [DTC] EXT"},
        {"100 characters, cut", hundred, "1998-067A", "COSMOS 2251 DEB COSMOS 2",
         "COSMOS 2251 DEB COSMOS 2"},
        {"accents dropped", "Météor-M 2", "1998-067A", "Meteor-M 2              ", "Meteor-M 2"},
        {"decomposed accents", "ME\u0301TE\u0301OR", "1998-067A", "METEOR                  ",
         "METEOR"},
        {"letters with a form of their own", "Ørsted Łódź Straße", "1998-067A",
         "Orsted Lodz Strasse     ", "Orsted Lodz Strasse"},
        {"a sign without ASCII form dropped", "RESURS-P N№ 4", "1998-067A",
         "RESURS-P N 4            ", "RESURS-P N 4"},
        {"typographic dash and blank", "SL–4\u00a0R/B", "1998-067A", "SL-4 R/B                ",
         "SL-4 R/B"},
        {"accented, then cut", QByteArray("É").repeated(30), "1998-067A",
         "EEEEEEEEEEEEEEEEEEEEEEEE", "EEEEEEEEEEEEEEEEEEEEEEEE"},
        {"non-Latin letters dropped, blanks at the ends too", "КОСМОС 2251", "1998-067A",
         "2251                    ", "2251"},
        {"nothing left: the designator", "天宫二号", "1998-067A", "1998-067A               ",
         "1998-067A"},
        {"nothing left and no designator", "МИР", std::nullopt, "                        ", ""},
        {"blanks alone: the designator", "   ", "1998-067A", "1998-067A               ",
         "1998-067A"},
        {"bytes that are no UTF-8 dropped", "\xff\xfeSAT", "1998-067A", "SAT                     ",
         "SAT"},
        {"line breaks blanked", "FAKE\r\n1 25544U", "1998-067A", "FAKE  1 25544U          ",
         "FAKE  1 25544U"},
    };
    for (const auto& c : cases) {
        OmmRecord record = issRecord();
        record[OmmKey::ObjectName] = c.name;
        record[OmmKey::ObjectId] = c.designator;
        QByteArray out;
        std::optional<QByteArray> renamed;
        // The third argument receives the name as it was written, whenever that differs from the
        // name sent.
        ASSERT_EQ(TleWriter(TleWriter::SixDigitNumbers::Letter).append(record, out, &renamed), "")
            << c.what;
        // Split on '\n' alone, so each line keeps its '\r'; four parts means exactly three lines,
        // so a line break in the name cannot start a line of its own.
        const QList<QByteArray> lines = out.split('\n');
        ASSERT_EQ(lines.size(), 4) << c.what;
        EXPECT_EQ(lines[0], c.line + '\r') << c.what;
        // Compared from column 19 on, since columns 10-17 change with the designator, which one
        // case leaves out.
        EXPECT_EQ(lines[1].mid(18), IssLine1.mid(18).toLatin1() + '\r') << c.what;
        EXPECT_EQ(lines[2], IssLine2.toLatin1() + '\r') << c.what;
        EXPECT_EQ(renamed, c.renamed) << c.what;
    }
}

TEST(DecimalText, ReadsOnlyDecimalText)
{
    // Hexadecimal, a decimal comma, "inf", a doubled sign and an exponent too large to hold are
    // all refused.
    for (const char* text :
         {"", " ", "-", ".", "1e", "1e+", "1.2.3", "0x10", "1,5", "inf", "--1", "1 2", "1e99999"})
        EXPECT_FALSE(DecimalText::read(text)) << text;
    // Blanks around the number are accepted, and an exponent as small as 1e-999 reads as a value.
    for (const char* text : {"0", "-0", ".5", "5.", "+1.25E+02", " 7 ", "0.000120", "1e-999"})
        EXPECT_TRUE(DecimalText::read(text)) << text;
    // scaled(n) gives the value times 10 to the n as a whole number: 125 at one decimal is 1250,
    // 0.000120 at four decimals is 1, and 1e30 is too large for any result.
    EXPECT_EQ(DecimalText::read("+1.25E+02")->scaled(1), 1250);
    EXPECT_EQ(DecimalText::read("0.000120")->scaled(4), 1);
    EXPECT_EQ(DecimalText::read("1e30")->scaled(0), std::nullopt);
}

// Plain texts are read by a shorter loop than texts with an exponent; appending "e0" takes the
// same value the other way, and both must agree in everything a field is written from.
TEST(DecimalText, PlainTextReadsAsTheSameValueWithAnExponent)
{
    // These cover signs on zero, a missing digit on either side of the point, 19 digits, and
    // values next to a rounding carry such as 99999.999995.
    for (const QByteArray text : {"0",
                                  "-0",
                                  "+0",
                                  "000",
                                  "0.0",
                                  ".0",
                                  "5.",
                                  ".5",
                                  "-.00001234",
                                  "+12.09330803",
                                  "83.1653",
                                  ".6171497",
                                  "10000",
                                  "100.000",
                                  "0.000120",
                                  "99999.999995",
                                  "-0.0000000001",
                                  "123456789012345678",
                                  "-123456789012345678",
                                  "1234567890123456789",
                                  "0.99999949999"}) {
        const std::optional<DecimalText> plain = DecimalText::read(text);
        const std::optional<DecimalText> withExponent = DecimalText::read(text + "e0");
        ASSERT_TRUE(plain && withExponent) << text.constData();
        EXPECT_EQ(plain->negative(), withExponent->negative()) << text.constData();
        EXPECT_EQ(plain->isZero(), withExponent->isZero()) << text.constData();
        EXPECT_EQ(plain->isInteger(), withExponent->isInteger()) << text.constData();
        // All rounding widths from 0 to 12 decimals must agree, since the writer uses several of
        // them.
        for (int decimals = 0; decimals <= 12; ++decimals)
            EXPECT_EQ(plain->scaled(decimals), withExponent->scaled(decimals))
                << text.constData() << " to " << decimals << " decimals";
        // Both the digits and the exponent of the five-digit form are compared, because a carry
        // can change either one.
        EXPECT_EQ(plain->fiveDigitMantissa().digits, withExponent->fiveDigitMantissa().digits)
            << text.constData();
        EXPECT_EQ(plain->fiveDigitMantissa().exponent, withExponent->fiveDigitMantissa().exponent)
            << text.constData();
    }
}
