/*
 * Times ReferenceDatabase without the editor window: one lookup, a batch lookup of every generated
 * name, updating and deleting the middle record, and appending. Lookups read the shared generated
 * folder in place. The benchmarks that change files work on a temporary copy, and update and
 * delete read the index listing outside the timed part.
 */
#include "BenchTargets.h"
#include "GeneratedNotesDatabase.h"
#include "ReferenceDatabase.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {
constexpr int Records = GeneratedNotesDatabase::Records;
const QString Page = QStringLiteral("<br>");

const GeneratedNotesDatabase& generated()
{
    return GeneratedNotesDatabase::instance();
}

void LookupNearEndOfIndex(benchmark::State& state)
{
    const ReferenceDatabase database(generated().folder());
    // The name made from Records - 10, which is 9,990 when there are 10,000 records.
    const QString name = GeneratedNotesDatabase::recordName(Records - 10);
    for (auto _ : state)
        benchmark::DoNotOptimize(database.LookupSatelliteInfo(name, Page));
}
BENCHMARK(LookupNearEndOfIndex)->Unit(benchmark::kMillisecond);

void LookupBatchOfAllNames(benchmark::State& state)
{
    const ReferenceDatabase database(generated().folder());
    for (auto _ : state)
        benchmark::DoNotOptimize(database.lookupSatelliteInfoBatch(generated().names(), Page));
}
BENCHMARK(LookupBatchOfAllNames)->Unit(benchmark::kMillisecond);

void UpdateAllEntries(benchmark::State& state)
{
    QTemporaryDir folder;
    generated().copyTo(folder.path());
    ReferenceDatabase database(folder.path());
    // One flag per listed record, and only the one at Records / 2 is set, so each call changes a
    // single entry.
    QList<bool> selected(Records, false);
    selected[Records / 2] = true;
    for (auto _ : state) {
        // The editor reloads its list after every change.
        state.PauseTiming();
        // Read each round and kept out of the time, so only the update itself is measured.
        const IndexListing listing = database.readIndexNames().value();
        state.ResumeTiming();
        if (!database
                 .UpdateSelectedRecords(listing.names, selected, "New notes", listing.fingerprint)
                 .ok())
            state.SkipWithError("update failed");
    }
}
BENCHMARK(UpdateAllEntries)->Unit(benchmark::kMillisecond);

void DeleteFromAllEntries(benchmark::State& state)
{
    QTemporaryDir folder;
    // The object is made on the still empty folder. Each round then copies the full files in
    // before reading the index, so the same middle record is deleted from a full database every
    // time.
    ReferenceDatabase database(folder.path());
    QList<bool> selected(Records, false);
    selected[Records / 2] = true;
    for (auto _ : state) {
        state.PauseTiming();
        generated().copyTo(folder.path());
        const IndexListing listing = database.readIndexNames().value();
        state.ResumeTiming();
        if (!database.DeleteSelectedRecords(listing.names, selected, listing.fingerprint).ok())
            state.SkipWithError("delete failed");
    }
}
BENCHMARK(DeleteFromAllEntries)->Unit(benchmark::kMillisecond);

void AppendRecord(benchmark::State& state)
{
    QTemporaryDir folder;
    generated().copyTo(folder.path());
    ReferenceDatabase database(folder.path());
    // Each appended record carries 1,100 characters. The counter gives distinct names, NEW 0, NEW
    // 1 and so on, and the database grows across iterations.
    const QString text(1100, QLatin1Char('n'));
    int appended = 0;
    for (auto _ : state) {
        if (!database.AppendRecord(QStringLiteral("NEW %1").arg(appended++), text).ok())
            state.SkipWithError("append failed");
    }
}
BENCHMARK(AppendRecord)->Unit(benchmark::kMillisecond);

const bool targets = [] {
    BenchTargets::timeUnder("LookupNearEndOfIndex", 5);
    BenchTargets::timeUnder("LookupBatchOfAllNames", 100);
    BenchTargets::timeUnder("UpdateAllEntries", 1000);
    BenchTargets::timeUnder("DeleteFromAllEntries", 1000);
    BenchTargets::timeUnder("AppendRecord", 5);
    return true;
}();
} // namespace
