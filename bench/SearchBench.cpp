// The search over the satellite list files of a 30,000-satellite catalogue against grep doing
// the same case-insensitive scan of the same 32 files, and the whole search filling the results
// window with its count line.
#include "BenchTargets.h"
#include "CatalogueGenerator.h"
#include "CategoryCatalogue.h"
#include "Form2.h"
#include "Median.h"
#include "NoPrompts.h"
#include "SatelliteSearch.h"
#include "SearchCategoryFiles.h"
#include "TimedMs.h"

#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QPointer>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <vector>

namespace {
// The birth years before 2000 in the generated names: about 50,000 of the some 90,000 lines.
const QString SearchText = QStringLiteral("(19");

QString listFolder()
{
    static QTemporaryDir dir;
    static const bool written = CatalogueGenerator::write(dir.path());
    if (!written)
        std::abort();
    return CatalogueGenerator::listFolder(dir.path());
}

// The lines grep counts in the 32 files, or -1 when it fails.
qint64 grepCount()
{
    QStringList arguments{QStringLiteral("-i"), QStringLiteral("-F"), QStringLiteral("-c"),
                          QStringLiteral("--"), SearchText};
    for (int row = 0; row < CategoryCatalogue::RowCount; ++row)
        arguments << QDir(listFolder()).filePath(CategoryCatalogue::textFileName(row));
    QProcess grep;
    grep.start(QStringLiteral("grep"), arguments);
    if (!grep.waitForFinished(60'000) || grep.exitStatus() != QProcess::NormalExit ||
        grep.exitCode() > 1)
        return -1;
    qint64 count = 0;
    // One "file:count" line per file.
    for (const QByteArray& line : grep.readAllStandardOutput().split('\n')) {
        if (!line.isEmpty())
            count += line.mid(line.lastIndexOf(':') + 1).toLongLong();
    }
    return count;
}

void SearchAgainstGrep(benchmark::State& state)
{
    constexpr int Rounds = 21;
    std::vector<double> search;
    std::vector<double> grep;
    qsizetype hits = 0;
    qint64 grepHits = 0;
    for (auto _ : state) {
        // Both read the files from the page cache.
        hits = SearchCategoryFiles(SearchText, listFolder()).size();
        grepHits = grepCount();
        for (int round = 0; round < Rounds; ++round) {
            search.push_back(timedMs(
                [] { benchmark::DoNotOptimize(SearchCategoryFiles(SearchText, listFolder())); }));
            grep.push_back(timedMs([] { benchmark::DoNotOptimize(grepCount()); }));
        }
    }
    if (hits != grepHits) {
        state.SkipWithError("the search and grep found different lines");
        return;
    }
    state.counters["hit_lines"] = static_cast<double>(hits);
    state.counters["search_ms"] = median(search);
    state.counters["grep_ms"] = median(grep);
    BenchTargets::printFigure("search scan time / grep -i -F -c time, 32 files, " +
                                  std::to_string(hits) + " lines hit",
                              median(search) / median(grep), "x", 1.0);
}
BENCHMARK(SearchAgainstGrep)->Iterations(1)->Unit(benchmark::kMillisecond);

// From the search text to a results window laid out and drawn with every hit and the count.
void SearchIntoResultsWindow(benchmark::State& state)
{
    NoPrompts prompts;
    QPointer<Form2> results;
    SatelliteSearch search(listFolder(), prompts, [&results] {
        if (!results)
            results = new Form2;
        return results.data();
    });
    for (auto _ : state) {
        search.run(SearchText);
        QApplication::processEvents();
    }
    state.counters["entries"] = results->List1->count();
    delete results;
}
BENCHMARK(SearchIntoResultsWindow)->Unit(benchmark::kMillisecond);

const bool targets = [] {
    BenchTargets::timeUnder("SearchIntoResultsWindow", 300);
    return true;
}();
} // namespace
