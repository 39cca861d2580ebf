#include "BenchTargets.h"
#include "CatalogueGenerator.h"
#include "CategoryCatalogue.h"
#include "CollapseAdjacentDuplicates.h"
#include "Median.h"
#include "OmmReader.h"
#include "ProcessorMs.h"
#include "TextLines.h"
#include "TleDecoder.h"
#include "TleSet.h"
#include "TleTrustReport.h"
#include "TleWriter.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTranslator>
#include <benchmark/benchmark.h>
#include <functional>
#include <map>
#include <memory>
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

void decodeEverySet(const std::vector<TleSet>& sets)
{
    for (const TleSet& set : sets) {
        const QString name = set.nameLine.trimmed();
        QString breakdown = DecodeTle(name, set.line1, QString());
        breakdown = DecodeTle(name, set.line2, breakdown);
        benchmark::DoNotOptimize(breakdown);
    }
}

void DecodeTleOfEverySet(benchmark::State& state)
{
    const std::vector<TleSet> sets = everySet();
    for (auto _ : state)
        decodeEverySet(sets);
    state.counters["sets"] = static_cast<double>(sets.size());
}
BENCHMARK(DecodeTleOfEverySet)->Unit(benchmark::kMillisecond);

QByteArray everyOmmRow()
{
    const QString path = CatalogueGenerator::ommFolder(catalogueRoot()) + QLatin1Char('/') +
                         CategoryCatalogue::textFileName(CategoryCatalogue::CombinedRow);
    return TextLines::readBytes(path).value_or(QByteArray());
}

// Each row of the site's CSV answer written as the element set it stands for; returns how many
// were written.
qsizetype writeEveryOmmRow(const QByteArray& csv)
{
    const TleWriter writer(TleWriter::SixDigitNumbers::Letter);
    QByteArray text;
    text.reserve(csv.size());
    qsizetype sets = 0;
    OmmReader::read(csv, [&](const OmmRecord& record) {
        if (writer.append(record, text).isEmpty())
            ++sets;
    });
    benchmark::DoNotOptimize(text);
    return sets;
}

// The combined file as the site's CSV answer, beside decoding the same sets.
void WriteTleOfEveryOmmRow(benchmark::State& state)
{
    const QByteArray csv = everyOmmRow();
    qsizetype sets = 0;
    for (auto _ : state)
        sets = writeEveryOmmRow(csv);
    state.counters["sets"] = static_cast<double>(sets);
}
BENCHMARK(WriteTleOfEveryOmmRow)->Unit(benchmark::kMillisecond);

void reportOnEverySet(const std::vector<TleSet>& sets)
{
    const QDateTime now(QDate(2026, 1, 1), QTime(0, 0), Qt::UTC);
    for (const TleSet& set : sets) {
        QString report = TleTrustReport::of(set.line1, set.line2, now);
        benchmark::DoNotOptimize(report);
    }
}

void TrustReportOfEverySet(benchmark::State& state)
{
    const std::vector<TleSet> sets = everySet();
    for (auto _ : state)
        reportOnEverySet(sets);
    state.counters["sets"] = static_cast<double>(sets.size());
}
BENCHMARK(TrustReportOfEverySet)->Unit(benchmark::kMillisecond);

// The breakdown and the trust report of every set with the suite's French and German
// translations installed, against both in English: their words are translated once for all the
// sets, so no language costs more than another. Each round times English and then each language
// side by side, by the processor time they take, and the figure is the median of the rounds'
// ratios: a machine busy with other work moves that least.
void TranslatedAgainstEnglish(benchmark::State& state)
{
    constexpr int Rounds = 31;
    const std::vector<TleSet> sets = everySet();
    const struct
    {
        std::string name;
        std::function<void()> run;
    } works[] = {
        {"breakdown", [&sets] { decodeEverySet(sets); }},
        {"trust report", [&sets] { reportOnEverySet(sets); }},
    };
    const struct
    {
        std::string name;
        QString file;
    } languages[] = {{"French", QStringLiteral("quorvel_fr")},
                     {"German", QStringLiteral("quorvel_de")}};
    std::vector<std::unique_ptr<QTranslator>> translators;
    for (const auto& language : languages) {
        translators.push_back(std::make_unique<QTranslator>());
        if (!translators.back()->load(language.file, QStringLiteral(QUORVEL_TRANSLATIONS))) {
            state.SkipWithError("a translation is missing");
            return;
        }
    }
    const QString english = DecodeTle(QString(), sets.front().line1, QString());
    std::map<std::string, std::vector<double>> ratios;
    for (auto _ : state) {
        for (int round = 0; round < Rounds; ++round) {
            for (const auto& work : works) {
                const double englishMs = processorMs(work.run);
                for (size_t i = 0; i < translators.size(); ++i) {
                    QCoreApplication::installTranslator(translators[i].get());
                    // Measured in the language, not in words kept from before it came.
                    const bool translated =
                        DecodeTle(QString(), sets.front().line1, QString()) != english;
                    const double translatedMs = processorMs(work.run);
                    QCoreApplication::removeTranslator(translators[i].get());
                    if (!translated) {
                        state.SkipWithError("the breakdown stayed in English");
                        return;
                    }
                    ratios[work.name + " of every set in " + languages[i].name].push_back(
                        translatedMs / englishMs);
                }
            }
        }
    }
    for (const auto& [name, values] : ratios)
        BenchTargets::printFigure(name + " / in English time", median(values), "x", 1.05);
}
BENCHMARK(TranslatedAgainstEnglish)->Iterations(1)->Unit(benchmark::kMillisecond);

// Decoding and the trust report against the OMM writer, the work nearest to theirs, and the
// writer against decoding: ratios hold on a fast machine and a slow one alike, and as the writer
// and decoding each hold the other, neither can slow and loosen the other's limit unseen. The
// writer takes about as long as decoding; its limit leaves it the fifth to spare that 0.9 left it
// when decoding took 1.35 times as long as the writer. Each round times the three side by side,
// by the processor time they take, and each figure is the median of the rounds' ratios: the
// works timed one after the other, each for a second or so, met a busy machine at different
// moments and their ratios moved by half.
void HotPathsSideBySide(benchmark::State& state)
{
    constexpr int Rounds = 31;
    const std::vector<TleSet> sets = everySet();
    const QByteArray csv = everyOmmRow();
    std::vector<double> decodeToWrite;
    std::vector<double> reportToWrite;
    for (auto _ : state) {
        for (int round = 0; round < Rounds; ++round) {
            const double decodeMs = processorMs([&sets] { decodeEverySet(sets); });
            const double writeMs = processorMs([&csv] { writeEveryOmmRow(csv); });
            const double reportMs = processorMs([&sets] { reportOnEverySet(sets); });
            decodeToWrite.push_back(decodeMs / writeMs);
            reportToWrite.push_back(reportMs / writeMs);
        }
    }
    BenchTargets::printFigure("DecodeTleOfEverySet / WriteTleOfEveryOmmRow time",
                              median(decodeToWrite), "x", 1.35);
    BenchTargets::printFigure("TrustReportOfEverySet / WriteTleOfEveryOmmRow time",
                              median(reportToWrite), "x", 1.45);
    // The middle round's ratio turned round: the writer's time over decoding's.
    BenchTargets::printFigure("WriteTleOfEveryOmmRow / DecodeTleOfEverySet time",
                              1 / median(decodeToWrite), "x", 1.2);
}
BENCHMARK(HotPathsSideBySide)->Iterations(1)->Unit(benchmark::kMillisecond);

const bool targets = [] {
    BenchTargets::timeUnder("ReadAndCollapseSatelliteLists", 20);
    BenchTargets::timeUnder("DecodeTleOfEverySet", 50);
    BenchTargets::timeUnder("TrustReportOfEverySet", 60);
    return true;
}();
} // namespace
