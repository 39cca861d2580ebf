#include "BenchTargets.h"
#include "DataRecord.h"
#include "LookupEntry.h"
#include "ReferenceDatabase.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <random>

namespace {
constexpr int Records = 10000;
const QString Page = QStringLiteral("<br>");
const QString Editor = QStringLiteral("\r\n");

QString recordName(int i)
{
    return QStringLiteral("%1 SATELLITE %2 (R/B)").arg(10000 + i).arg(i);
}

// A database of 10,000 records of 200 to 2,000 bytes in lines of up to 70 characters.
struct GeneratedDatabase
{
    QTemporaryDir folder;
    QStringList names;
    QByteArray index;
    QByteArray data;

    GeneratedDatabase()
    {
        std::mt19937 random(20261212);
        std::uniform_int_distribution<int> size(200, 2000);
        std::uniform_int_distribution<int> letter('a', 'z');
        for (int i = 0; i < Records; ++i) {
            QString text;
            const int length = size(random) - 2;
            while (text.size() < length) {
                if (text.size() % 72 == 70)
                    text += QStringLiteral("\r\n");
                else
                    text += QChar(letter(random));
            }
            text.truncate(length);
            const QByteArray record = DataRecord::encode(text);
            names.append(recordName(i));
            index += LookupEntry::forRecord(names.last(), data.size(), record.size())->toLine();
            data += record;
        }
        copyTo(folder.path());
    }

    void copyTo(const QString& path) const
    {
        for (const auto& [name, bytes] : {std::pair{"lookup.dat", index}, {"datafile.dat", data}}) {
            QFile file(QDir(path).filePath(QLatin1String(name)));
            if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
                std::abort();
        }
    }
};

const GeneratedDatabase& generated()
{
    static const GeneratedDatabase database;
    return database;
}

void LookupNearEndOfIndex(benchmark::State& state)
{
    const ReferenceDatabase database(generated().folder.path());
    const QString name = recordName(Records - 10);
    for (auto _ : state)
        benchmark::DoNotOptimize(database.LookupSatelliteInfo(name, Page));
}
BENCHMARK(LookupNearEndOfIndex)->Unit(benchmark::kMillisecond);

void LookupBatchOfAllNames(benchmark::State& state)
{
    const ReferenceDatabase database(generated().folder.path());
    for (auto _ : state)
        benchmark::DoNotOptimize(database.lookupSatelliteInfoBatch(generated().names, Page));
}
BENCHMARK(LookupBatchOfAllNames)->Unit(benchmark::kMillisecond);

void UpdateAllEntries(benchmark::State& state)
{
    QTemporaryDir folder;
    generated().copyTo(folder.path());
    ReferenceDatabase database(folder.path());
    QList<bool> selected(Records, false);
    selected[Records / 2] = true;
    for (auto _ : state) {
        // The editor reloads its list after every change.
        state.PauseTiming();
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
