/*
 * Checks that OmmReader tells CSV, JSON and non-OMM bodies apart by their content. It also checks
 * that records reach a callback with any fault of their own, while a fault in the whole body comes
 * back in the result. The read helper runs the reader once and deep-copies every record the
 * callback sees, so tests can look at the records after the body is gone.
 */
#include "OmmReader.h"

#include <QList>
#include <gtest/gtest.h>

namespace {
struct Read
{
    OmmReader::Result result;
    QList<OmmRecord> records;
};

Read read(const QByteArray& body)
{
    Read read;
    read.result = OmmReader::read(body, [&](const OmmRecord& record) {
        // The values may be views of the body, which ends with this call.
        OmmRecord kept = record;
        // Iterating by reference lets each replacement land in kept itself, and absent values stay
        // absent. Building a QByteArray from the pointer and size copies the bytes, so each kept
        // value owns its data.
        for (std::optional<QByteArray>& value : kept.values) {
            if (value)
                value = QByteArray(value->constData(), value->size());
        }
        read.records << kept;
    });
    return read;
}

QByteArray value(const OmmRecord& record, OmmKey key)
{
    // An absent key reads as "(none)", so a missing value compares as plain text.
    return record[key].value_or("(none)");
}
} // namespace

// Columns are found by name in any order, quoted fields may hold commas, quotes and line ends,
// and a row cut short is handed over with what it has and why it is short.
TEST(OmmReader, ReadsCsvByColumnName)
{
    // The body starts with the UTF-8 byte-order mark, names an extra Comment column and quotes one
    // header name. It mixes CR LF with bare LF and has a blank line between rows.
    const Read csv =
        read("\xEF\xBB\xBF"
             "NORAD_CAT_ID,Comment,\"OBJECT_NAME\",EPOCH\r\n"
             "25544,\"a, b\",\"ISS (ZARYA), \"\"THE\"\" STATION\",2026-01-01T00:00:00\n"
             "\n"
             "100123,x,\"TWO\r\nLINES\",2026-01-02T00:00:00\r\n"
             "43013,only two\r\n");
    EXPECT_EQ(csv.result.form, OmmReader::Form::Csv);
    EXPECT_TRUE(csv.result.fault.isEmpty());
    // Four lines follow the header, but the blank one gives no record, leaving three.
    ASSERT_EQ(csv.records.size(), 3);
    EXPECT_EQ(value(csv.records[0], OmmKey::NoradCatId), "25544");
    EXPECT_EQ(value(csv.records[0], OmmKey::ObjectName), "ISS (ZARYA), \"THE\" STATION");
    EXPECT_EQ(value(csv.records[0], OmmKey::Epoch), "2026-01-01T00:00:00");
    // MEAN_MOTION is not among the header's columns, so the record has no value for it.
    EXPECT_EQ(value(csv.records[0], OmmKey::MeanMotion), "(none)");
    EXPECT_TRUE(csv.records[0].fault.isEmpty());
    EXPECT_EQ(value(csv.records[1], OmmKey::ObjectName), "TWO\r\nLINES");
    EXPECT_EQ(value(csv.records[2], OmmKey::NoradCatId), "43013");
    // The short row is a fault of that record only; the result's fault stays empty, as checked
    // above.
    EXPECT_EQ(csv.records[2].fault, "the row has 2 fields where the header names 4");
}

// Numbers keep the text they were written in; escapes are undone; a text cut short or with
// anything but flat objects is OMM that cannot be read.
TEST(OmmReader, ReadsJsonArraysOfFlatObjects)
{
    const Read json = read(" [ {\"OBJECT_NAME\":\"S\\u00c9T \\\"A\\\" \\ud83d\\udef0\", "
                           "\"NORAD_CAT_ID\": 100123, \"BSTAR\":-1.25E-05, \"X\":{},"
                           "\"MEAN_MOTION_DDOT\":0, \"OBJECT_ID\":null},{}] ");
    // One nested object makes the whole body unreadable, yet its form is still reported as JSON.
    EXPECT_EQ(json.result.form, OmmReader::Form::Json);
    EXPECT_EQ(json.result.fault, "a nested value at byte 95") << qPrintable(json.result.fault);
    const Read good = read("[{\"OBJECT_NAME\":\"S\\u00c9T \\\"A\\\" \\ud83d\\udef0\", "
                           "\"NORAD_CAT_ID\": 100123, \"BSTAR\":-1.25E-05,"
                           "\"MEAN_MOTION_DDOT\":0, \"OBJECT_ID\":null},{}]");
    EXPECT_TRUE(good.result.fault.isEmpty()) << qPrintable(good.result.fault);
    // The empty object {} still counts as a record, with every key absent.
    ASSERT_EQ(good.records.size(), 2);
    EXPECT_EQ(QString::fromUtf8(value(good.records[0], OmmKey::ObjectName)),
              QString::fromUtf8("SÉT \"A\" \xF0\x9F\x9B\xB0"));
    EXPECT_EQ(value(good.records[0], OmmKey::NoradCatId), "100123");
    EXPECT_EQ(value(good.records[0], OmmKey::Bstar), "-1.25E-05");
    EXPECT_EQ(value(good.records[0], OmmKey::MeanMotionDdot), "0");
    // A JSON null reads as absent, the same as a missing key.
    EXPECT_EQ(value(good.records[0], OmmKey::ObjectId), "(none)");

    // Each broken body must give exactly this text, naming the kind of fault and the byte where it
    // was found.
    const struct
    {
        const char* body;
        const char* fault;
    } broken[] = {
        {"[{\"OBJECT_NAME\":\"ISS\"", "the text ends early at byte 21"},
        {"[{\"OBJECT_NAME\":\"IS", "the text ends early at byte 19"},
        {"[{\"OBJECT_NAME\":[1]}]", "a nested value at byte 16"},
        {"[{\"A\":1}] x", "text after the end of the array at byte 10"},
        {"[{\"A\":\"\\x\"}]", "an unknown escape at byte 9"},
    };
    for (const auto& c : broken)
        EXPECT_EQ(read(c.body).result.fault, c.fault)
            << c.body << " " << qPrintable(read(c.body).result.fault);
}

// Bodies count as CSV even when they have a header with no rows or a lower-case header. JSON may
// have whitespace before the bracket. A two-line element set, a plain message, an HTML page that
// names a column, and an empty body are all NotOmm.
TEST(OmmReader, TellsOmmFromOtherAnswersByContent)
{
    const struct
    {
        const char* body;
        OmmReader::Form form;
    } cases[] = {
        {"OBJECT_NAME,NORAD_CAT_ID\r\n", OmmReader::Form::Csv},
        {"norad_cat_id,epoch\n1,2\n", OmmReader::Form::Csv},
        {"\n  [\n]", OmmReader::Form::Json},
        {"ISS (ZARYA)\r\n1 25544U 98067A   08264.51782528 -.00002182  00000-0 -11606-4 0  2927\r\n",
         OmmReader::Form::NotOmm},
        {"No GP data found", OmmReader::Form::NotOmm},
        {"<html><body>Sign in, OBJECT_NAME</body></html>", OmmReader::Form::NotOmm},
        {"", OmmReader::Form::NotOmm},
    };
    for (const auto& c : cases)
        EXPECT_EQ(OmmReader::formOf(c.body), c.form) << c.body;
}
