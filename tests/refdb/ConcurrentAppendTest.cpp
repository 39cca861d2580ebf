/*
 * Two helper processes each append PerWriter records to one database folder while this process
 * keeps reading its index and looking records up. Every read must see either a whole record or
 * none, and once both writers exit the index and data file must hold exactly every record. A
 * second, parameterized test makes an Update or Delete from an index listing that is out of date.
 * The edit must be refused without touching the index, and must succeed once it is repeated from a
 * fresh listing.
 */
#include "HelperProcess.h"
#include "QStringPrinting.h"
#include "ReferenceDatabase.h"
#include "SampleRecords.h"

#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {
// The line ending passed to lookups; every expected text ends with it.
const QString Editor = QStringLiteral("\r\n");
constexpr int PerWriter = 500;

// waitForFinished(0) lets QProcess pick up an exit that has already happened without blocking, so
// state() is current.
bool running(QProcess& process)
{
    process.waitForFinished(0);
    return process.state() != QProcess::NotRunning;
}
} // namespace

TEST(ConcurrentAppend, TwoWritersAndAReaderKeepEveryRecordWhole)
{
    QTemporaryDir folder;
    const QStringList writers = {"A", "B"};
    QProcess first;
    QProcess second;
    // Both writers start before any reading, so reads overlap their appends.
    first.start(QStringLiteral(REFDB_TEST_HELPER),
                {"append", folder.path(), writers[0], QString::number(PerWriter)});
    second.start(QStringLiteral(REFDB_TEST_HELPER),
                 {"append", folder.path(), writers[1], QString::number(PerWriter)});
    ASSERT_TRUE(first.waitForStarted() && second.waitForStarted());

    // Meanwhile this process reads. Every read must succeed: a listed record reads back whole
    // and its own, and one not listed yet is either not there or already whole.
    ReferenceDatabase database(folder.path());
    // The record number probed on each pass, for both writers.
    int number = 0;
    // Counts listed records read back whole; the test fails if no read overlapped the writing.
    int readWhileWriting = 0;
    do {
        const std::optional<IndexListing> listing = database.readIndexNames();
        ASSERT_TRUE(listing.has_value()) << "the index could not be read";
        for (const QString& writer : writers) {
            const QString name = SampleRecords::name(writer, number);
            const QString text = database.LookupSatelliteInfo(name, Editor);
            // A name that is already listed must already be whole.
            if (listing->names.contains(name)) {
                EXPECT_EQ(text, SampleRecords::text(writer, number) + Editor);
                ++readWhileWriting;
            } else if (!text.isEmpty()) {
                EXPECT_EQ(text, SampleRecords::text(writer, number) + Editor);
            }
        }
        // 37 and 500 share no factor, so stepping by 37 visits all 500 numbers before repeating:
        // 0, 37, 74, ..., 481, 18, and so on.
        number = (number + 37) % PerWriter;
    } while (running(first) || running(second));
    EXPECT_EQ(first.exitCode(), 0) << first.readAllStandardError().toStdString();
    EXPECT_EQ(second.exitCode(), 0) << second.readAllStandardError().toStdString();
    EXPECT_GT(readWhileWriting, 0) << "no record was read while the writers ran";

    QStringList names;
    QStringList texts;
    qint64 dataSize = 0;
    for (const QString& writer : writers) {
        for (int i = 0; i < PerWriter; ++i) {
            names.append(SampleRecords::name(writer, i));
            texts.append(SampleRecords::text(writer, i) + Editor);
            // The data file size is counted in UTF-8 bytes, including each record's "\r\n".
            dataSize += texts.last().toUtf8().size();
        }
    }
    const std::optional<IndexListing> listing = database.readIndexNames();
    ASSERT_TRUE(listing.has_value());
    QStringList indexed = listing->names;
    // Both writers' records are listed: 2 × 500 = 1000 names.
    EXPECT_EQ(indexed.size(), 2 * PerWriter);
    // The index order depends on how the two writers' appends interleaved, so it is sorted before
    // being compared.
    indexed.sort();
    EXPECT_EQ(indexed, names);
    // The batch lookup returns texts in the order of the names given.
    EXPECT_EQ(database.lookupSatelliteInfoBatch(names, Editor), texts);
    // No bytes lost or doubled between the records.
    EXPECT_EQ(QFileInfo(folder.filePath("datafile.dat")).size(), dataSize);
}

namespace {
// An edit of the data editor: the first entry of its list selected, changed or removed.
struct EditCase
{
    const char* name;
    // The edit receives the database and the listing it works from; the listing's fingerprint is
    // what the database compares.
    std::function<WriteResult(ReferenceDatabase&, const IndexListing&)> edit;
    // The first entry's text after the edit.
    QString firstText;
};

class EditFromAnOldList : public ::testing::TestWithParam<EditCase>
{
};
} // namespace

TEST_P(EditFromAnOldList, ChangesNothingOnceAnotherProgramHasAppended)
{
    QTemporaryDir folder;
    ReferenceDatabase database(folder.path());
    // Three records from writer "E"; the first of them is the entry the edit targets.
    ASSERT_TRUE(SampleRecords::append(database, "E", 3).ok());
    const std::optional<IndexListing> loaded = database.readIndexNames();
    ASSERT_TRUE(loaded.has_value());

    // A second editor, as quorvel starts one on every Escape, adds a record meanwhile.
    ASSERT_EQ(HelperProcess::run({"append", folder.path(), "B", "1"}), 0);
    const std::optional<IndexListing> appended = database.readIndexNames();
    ASSERT_TRUE(appended.has_value());
    // The other program's record is appended after the loaded names.
    ASSERT_EQ(appended->names, loaded->names + QStringList(SampleRecords::name("B", 0)));

    // Uses the listing loaded before the append, whose fingerprint no longer matches the index.
    const WriteResult refused = GetParam().edit(database, *loaded);
    EXPECT_FALSE(refused.ok());
    EXPECT_EQ(refused.message(), WriteResult::changedByAnotherProgram().message());
    const std::optional<IndexListing> reloaded = database.readIndexNames();
    ASSERT_TRUE(reloaded.has_value());
    // An unchanged fingerprint shows that the refusal wrote nothing to the index.
    EXPECT_TRUE(reloaded->fingerprint == appended->fingerprint) << "the index was changed";
    ASSERT_EQ(reloaded->names, appended->names);

    // From the reloaded list the edit goes through and keeps the other program's record.
    ASSERT_TRUE(GetParam().edit(database, *reloaded).ok());
    EXPECT_EQ(database.LookupSatelliteInfo(SampleRecords::name("E", 0), Editor),
              GetParam().firstText);
    EXPECT_EQ(database.LookupSatelliteInfo(SampleRecords::name("B", 0), Editor),
              SampleRecords::text("B", 0) + Editor);
}

// Update sets the first entry's notes to "New notes", read back with "\r\n" added. Delete removes
// the first entry, so its lookup comes back empty. In both cases B's record is kept.
INSTANTIATE_TEST_SUITE_P(
    Edits, EditFromAnOldList,
    ::testing::Values(EditCase{"Update",
                               [](ReferenceDatabase& database, const IndexListing& listing) {
                                   // {true} selects the first entry of the list.
                                   return database.UpdateSelectedRecords(
                                       listing.names, {true}, "New notes", listing.fingerprint);
                               },
                               "New notes\r\n"},
                      EditCase{"Delete",
                               [](ReferenceDatabase& database, const IndexListing& listing) {
                                   return database.DeleteSelectedRecords(listing.names, {true},
                                                                         listing.fingerprint);
                               },
                               ""}),
    [](const auto& info) { return std::string(info.param.name); });
