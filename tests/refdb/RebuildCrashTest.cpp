/*
 * Stops a rebuild of the database at each of its steps and checks that the next use leaves either
 * the whole old database or the whole new one. The expected bytes are made once, by a rebuild run
 * in this process on a database that has stray data bytes. Each case writes the old bytes into a
 * fresh folder and runs the helper's rewrite until it halts at the chosen step. It can halt a
 * lookup during recovery as well, then opens the folder normally to settle it.
 */
#include "DatabaseFolder.h"
#include "HelperProcess.h"
#include "ReferenceDatabase.h"
#include "SampleRecords.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
struct DatabaseBytes
{
    QByteArray index;
    QByteArray data;
};

QByteArray readBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

DatabaseBytes readDatabase(const QString& folder)
{
    return {readBytes(folder + "/lookup.dat"), readBytes(folder + "/datafile.dat")};
}

void expectDatabase(const QString& folder, const DatabaseBytes& expected)
{
    const DatabaseBytes found = readDatabase(folder);
    EXPECT_EQ(found.index, expected.index);
    EXPECT_EQ(found.data, expected.data);
}

void writeDatabase(const QString& folder, const DatabaseBytes& bytes)
{
    for (const auto& [name, content] :
         {std::pair{"/lookup.dat", bytes.index}, {"/datafile.dat", bytes.data}}) {
        QFile file(folder + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(content), content.size());
    }
}

// The database before the rebuild, with bytes no entry refers to, and the one it makes.
struct RebuildBytes
{
    DatabaseBytes before;
    DatabaseBytes after;
};

const RebuildBytes& rebuildBytes()
{
    // Built once for all cases. The folder is deleted when the lambda returns, but the bytes stay
    // in the static.
    static const RebuildBytes bytes = [] {
        QTemporaryDir folder;
        ReferenceDatabase database(folder.path());
        SampleRecords::append(database, "O", 20);
        QFile data(folder.filePath("datafile.dat"));
        if (data.open(QIODevice::Append))
            data.write("half an appended rec");
        data.close();
        RebuildBytes made;
        made.before = readDatabase(folder.path());
        SampleRecords::rewriteLast(database);
        made.after = readDatabase(folder.path());
        return made;
    }();
    return bytes;
}

struct CrashCase
{
    const char* name;
    RebuildStep rebuildStop;
    // Stops again while the next program settles the interrupted rebuild; 0 for no stop.
    int recoveryStop;
    // True when the settled folder must hold the rebuilt bytes, false when it must hold the old
    // ones.
    bool endsNew;
};

class RebuildCrash : public ::testing::TestWithParam<CrashCase>
{
};
} // namespace

TEST_P(RebuildCrash, LeavesTheOldOrTheNewDatabaseWhole)
{
    const RebuildBytes& expected = rebuildBytes();
    // If the rebuild left the index unchanged, the old and new outcomes could not be told apart.
    ASSERT_NE(expected.before.index, expected.after.index);
    QTemporaryDir folder;
    writeDatabase(folder.path(), expected.before);

    // The helper ends with StoppedExitCode once it halts at the given step, leaving the folder as
    // a crash there would.
    EXPECT_EQ(HelperProcess::run({"rewrite", folder.path(),
                                  QString::number(static_cast<int>(GetParam().rebuildStop))}),
              SampleRecords::StoppedExitCode);
    // A lookup then halts partway through settling the interrupted rebuild, so recovery itself
    // must survive being cut short.
    if (GetParam().recoveryStop != 0) {
        EXPECT_EQ(
            HelperProcess::run({"lookup", folder.path(), QString::number(GetParam().recoveryStop)}),
            SampleRecords::StoppedExitCode);
    }

    // The next use settles the rebuild, taking over the lock the dead process left.
    ReferenceDatabase database(folder.path());
    const std::optional<IndexListing> listing = database.readIndexNames();
    ASSERT_TRUE(listing.has_value());
    // All 20 sample records stay listed whichever way the rebuild ended.
    EXPECT_EQ(listing->names.size(), 20);
    expectDatabase(folder.path(), GetParam().endsNew ? expected.after : expected.before);
    // Only the two database files may remain, so the lock and any files the rebuild or its
    // recovery used have been removed.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files, QDir::Name),
              QStringList({"datafile.dat", "lookup.dat"}));

    if (!GetParam().endsNew) {
        // Nothing of the interrupted rebuild finds its way into the next one.
        ASSERT_TRUE(SampleRecords::rewriteLast(database).ok());
        expectDatabase(folder.path(), expected.after);
    }
}

// A stop before Committed leaves the old database, and a stop from Committed on ends with the new
// one. Each recovery stop is a later step than the first stop.
INSTANTIATE_TEST_SUITE_P(
    Steps, RebuildCrash,
    ::testing::Values(CrashCase{"NewDataWritten", RebuildStep::NewDataWritten, 0, false},
                      CrashCase{"NewIndexWritten", RebuildStep::NewIndexWritten, 0, false},
                      CrashCase{"Committed", RebuildStep::Committed, 0, true},
                      CrashCase{"OldIndexRemoved", RebuildStep::OldIndexRemoved, 0, true},
                      CrashCase{"NewIndexInPlace", RebuildStep::NewIndexInPlace, 0, true},
                      CrashCase{"OldDataRemoved", RebuildStep::OldDataRemoved, 0, true},
                      CrashCase{"NewDataInPlace", RebuildStep::NewDataInPlace, 0, true},
                      CrashCase{"CommitCleared", RebuildStep::CommitCleared, 0, true},
                      CrashCase{"CommittedThenAgainInRecovery", RebuildStep::Committed,
                                static_cast<int>(RebuildStep::OldIndexRemoved), true},
                      CrashCase{"IndexInPlaceThenAgainInRecovery", RebuildStep::NewIndexInPlace,
                                static_cast<int>(RebuildStep::NewDataInPlace), true},
                      CrashCase{"DataInPlaceThenAgainInRecovery", RebuildStep::NewDataInPlace,
                                static_cast<int>(RebuildStep::CommitCleared), true}),
    [](const auto& info) { return std::string(info.param.name); });
