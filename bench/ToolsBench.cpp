// The two tools over the 30,000-satellite catalogue, through their windows: "Pick" over the 32
// category files saved as ".tle" files, against an awk one-liner doing the same extraction
// over the same files; and "Show Titles" plus "Transfer Titles" over the 31 categories.
#include "BenchTargets.h"
#include "CatalogueGenerator.h"
#include "CategoryCatalogue.h"
#include "Median.h"
#include "NoPrompts.h"
#include "TimedMs.h"
#include "mervane/Form1.h"
#include "mervane/TitleTransfer.h"
#include "picker/Form1.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <map>
#include <vector>

namespace {
// What "Pick" does, in awk, reading each file once: lines end at CR LF, CR or LF; a line not
// led by "1" or "2" and with no blank second character goes to "<category>2.tle" as characters
// 3 to 7 of the line two below, a blank and the line; the last two lines of a file have no line
// two below them.
const QString AwkPick = QStringLiteral(
    R"(function name(l) { return l !~ /^[12]/ && substr(l, 2, 1) != " " } )"
    R"(function last() { if (n >= 2 && name(a)) print " " a >> out; )"
    R"(if (n >= 1 && name(b)) print " " b >> out; if (out != "") close(out) } )"
    R"(BEGIN { RS = "\r\n|\r|\n"; ORS = "\r\n" } )"
    R"(FNR == 1 { last(); out = substr(FILENAME, 1, length(FILENAME) - 4) "2.tle"; n = 0 } )"
    R"({ if (n >= 2 && name(a)) print substr($0, 3, 5) " " a >> out; a = b; b = $0; n++ } )"
    R"(END { last() })");

// The generated catalogue laid out as a program folder: its satellite lists in "text files for
// tle/" and its category files saved beside them as ".tle" files.
QString programFolder()
{
    static QTemporaryDir dir;
    static const bool laidOut = [] {
        if (!CatalogueGenerator::write(dir.path()))
            return false;
        const QDir generated(CatalogueGenerator::tleFolder(dir.path()));
        for (int row = 0; row < CategoryCatalogue::RowCount; ++row) {
            if (!QFile::copy(generated.filePath(CategoryCatalogue::textFileName(row)),
                             dir.filePath(CategoryCatalogue::elementFileName(row))))
                return false;
        }
        return true;
    }();
    if (!laidOut)
        std::abort();
    return dir.path();
}

QString inProgramFolder(const QString& name)
{
    return programFolder() + QLatin1Char('/') + name;
}

void removePickFiles()
{
    for (int row = 0; row < CategoryCatalogue::RowCount; ++row)
        QFile::remove(inProgramFolder(CategoryCatalogue::pickFileName(row)));
}

std::map<int, QByteArray> pickFiles()
{
    std::map<int, QByteArray> files;
    for (int row = 0; row < CategoryCatalogue::RowCount; ++row) {
        QFile file(inProgramFolder(CategoryCatalogue::pickFileName(row)));
        if (file.open(QIODevice::ReadOnly))
            files[row] = file.readAll();
    }
    return files;
}

bool awkPick()
{
    QStringList arguments{AwkPick};
    for (int row = 0; row < CategoryCatalogue::RowCount; ++row)
        arguments << inProgramFolder(CategoryCatalogue::elementFileName(row));
    QProcess awk;
    awk.start(QStringLiteral("awk"), arguments);
    return awk.waitForFinished(60'000) && awk.exitStatus() == QProcess::NormalExit &&
           awk.exitCode() == 0;
}

void PickAgainstAwk(benchmark::State& state)
{
    constexpr int Rounds = 11;
    NoPrompts prompts;
    picker::Form1 window(picker::ElementFolders({programFolder()}), ProgramFolder(programFolder()),
                         prompts);
    std::vector<double> pick;
    std::vector<double> awk;
    std::map<int, QByteArray> picked;
    std::map<int, QByteArray> awkPicked;
    for (auto _ : state) {
        removePickFiles();
        window.Command1->click();
        picked = pickFiles();
        removePickFiles();
        if (!awkPick()) {
            state.SkipWithError("awk failed");
            return;
        }
        awkPicked = pickFiles();
        for (int round = 0; round < Rounds; ++round) {
            removePickFiles();
            pick.push_back(timedMs([&window] { window.Command1->click(); }));
            removePickFiles();
            awk.push_back(timedMs([] { benchmark::DoNotOptimize(awkPick()); }));
        }
    }
    if (picked != awkPicked) {
        state.SkipWithError("Pick and awk wrote different pick files");
        return;
    }
    qsizetype bytes = 0;
    for (const auto& [row, file] : picked)
        bytes += file.size();
    state.counters["pick_files"] = static_cast<double>(picked.size());
    state.counters["pick_bytes"] = static_cast<double>(bytes);
    state.counters["pick_ms"] = median(pick);
    state.counters["awk_ms"] = median(awk);
    BenchTargets::printFigure("Pick time / awk time, 32 category files", median(pick) / median(awk),
                              "x", 3.0);
}
BENCHMARK(PickAgainstAwk)->Iterations(1)->Unit(benchmark::kMillisecond);

// From the button to the 32 pick files written; each round starts without pick files.
void Pick(benchmark::State& state)
{
    NoPrompts prompts;
    picker::Form1 window(picker::ElementFolders({programFolder()}), ProgramFolder(programFolder()),
                         prompts);
    for (auto _ : state) {
        state.PauseTiming();
        removePickFiles();
        state.ResumeTiming();
        window.Command1->click();
    }
}
BENCHMARK(Pick)->Unit(benchmark::kMillisecond);

// "Show Titles" reading the 31 satellite lists, then "Transfer Titles" writing them anew from
// the pick files of one "Pick", which each round lays down again as the picker would.
void ShowAndTransferTitles(benchmark::State& state)
{
    NoPrompts prompts;
    removePickFiles();
    picker::Form1 picker(picker::ElementFolders({programFolder()}), ProgramFolder(programFolder()),
                         prompts);
    picker.Command1->click();
    const std::map<int, QByteArray> picked = pickFiles();
    mervane::Form1 window(ProgramFolder(programFolder()), prompts);
    for (auto _ : state) {
        state.PauseTiming();
        bool laidDown = true;
        for (const auto& [row, bytes] : picked) {
            QFile file(inProgramFolder(CategoryCatalogue::pickFileName(row)));
            laidDown =
                laidDown && file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
        }
        state.ResumeTiming();
        if (!laidDown) {
            state.SkipWithError("cannot lay down the pick files");
            break;
        }
        window.Command1->click();
        window.Command2->click();
    }
    state.counters["lists"] = mervane::TitleTransfer::CategoryCount;
}
BENCHMARK(ShowAndTransferTitles)->Unit(benchmark::kMillisecond);

const bool targets = [] {
    BenchTargets::timeUnder("Pick", 300);
    BenchTargets::timeUnder("ShowAndTransferTitles", 200);
    return true;
}();
} // namespace
