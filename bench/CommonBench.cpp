#include "BenchTargets.h"
#include "CatalogueGenerator.h"
#include "CategoryCatalogue.h"
#include "CollapseAdjacentDuplicates.h"
#include "OmmReader.h"
#include "TextLines.h"
#include "TleDecoder.h"
#include "TleSet.h"
#include "TleTrustReport.h"
#include "TleWriter.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <vector>

namespace {
QString catalogueRoot()
{
    static QTemporaryDir dir;
    static const bool written = CatalogueGenerator::write(dir.path());
    if (!written)
        std::abort();
    return dir.path();
}

void ReadAndCollapseSatelliteLists(benchmark::State& state)
{
    const QString folder = CatalogueGenerator::listFolder(catalogueRoot()) + QLatin1Char('/');
    qsizetype entries = 0;
    for (auto _ : state) {
        QStringList lines;
        for (int row = 0; row < CategoryCatalogue::RowCount; ++row) {
            if (const auto file =
                    TextLines::readFile(folder + CategoryCatalogue::textFileName(row)))
                lines += *file;
        }
        CollapseAdjacentDuplicates(lines);
        entries = lines.size();
        benchmark::DoNotOptimize(lines);
    }
    state.counters["entries"] = static_cast<double>(entries);
}
BENCHMARK(ReadAndCollapseSatelliteLists)->Unit(benchmark::kMillisecond);

// Every set of the combined file, which holds each satellite once.
std::vector<TleSet> everySet()
{
    const QString path = CatalogueGenerator::tleFolder(catalogueRoot()) + QLatin1Char('/') +
                         CategoryCatalogue::textFileName(CategoryCatalogue::CombinedRow);
    const QStringList lines = TextLines::readFile(path).value_or(QStringList());
    std::vector<TleSet> sets;
    for (qsizetype i = 0; i + 2 < lines.size(); i += 3)
        sets.push_back({lines[i], lines[i + 1], lines[i + 2]});
    return sets;
}

void DecodeTleOfEverySet(benchmark::State& state)
{
    const std::vector<TleSet> sets = everySet();
    for (auto _ : state) {
        for (const TleSet& set : sets) {
            const QString name = set.nameLine.trimmed();
            QString breakdown = DecodeTle(name, set.line1, QString());
            breakdown = DecodeTle(name, set.line2, breakdown);
            benchmark::DoNotOptimize(breakdown);
        }
    }
    state.counters["sets"] = static_cast<double>(sets.size());
}
BENCHMARK(DecodeTleOfEverySet)->Unit(benchmark::kMillisecond);

// The combined file as the site's CSV answer, each row written as the element set it stands for,
// beside decoding the same sets.
void WriteTleOfEveryOmmRow(benchmark::State& state)
{
    const QString path = CatalogueGenerator::ommFolder(catalogueRoot()) + QLatin1Char('/') +
                         CategoryCatalogue::textFileName(CategoryCatalogue::CombinedRow);
    const QByteArray csv = TextLines::readBytes(path).value_or(QByteArray());
    const TleWriter writer(TleWriter::SixDigitNumbers::Letter);
    qsizetype sets = 0;
    for (auto _ : state) {
        QByteArray text;
        text.reserve(csv.size());
        sets = 0;
        OmmReader::read(csv, [&](const OmmRecord& record) {
            if (writer.append(record, text).isEmpty())
                ++sets;
        });
        benchmark::DoNotOptimize(text);
    }
    state.counters["sets"] = static_cast<double>(sets);
}
BENCHMARK(WriteTleOfEveryOmmRow)->Unit(benchmark::kMillisecond);

void TrustReportOfEverySet(benchmark::State& state)
{
    const std::vector<TleSet> sets = everySet();
    const QDateTime now(QDate(2026, 1, 1), QTime(0, 0), Qt::UTC);
    for (auto _ : state) {
        for (const TleSet& set : sets) {
            QString report = TleTrustReport::of(set.line1, set.line2, now);
            benchmark::DoNotOptimize(report);
        }
    }
    state.counters["sets"] = static_cast<double>(sets.size());
}
BENCHMARK(TrustReportOfEverySet)->Unit(benchmark::kMillisecond);

const bool targets = [] {
    BenchTargets::timeUnder("ReadAndCollapseSatelliteLists", 20);
    BenchTargets::timeUnder("DecodeTleOfEverySet", 50);
    BenchTargets::timeUnderBenchmark("WriteTleOfEveryOmmRow", "DecodeTleOfEverySet");
    BenchTargets::timeUnder("TrustReportOfEverySet", 60);
    return true;
}();
} // namespace
