// A download run against one curl process, both fetching the 31 category files from the same
// local server (a process of its own, so its buffers are not counted), and the run's peak
// memory over the program's idle size.
#include "BenchTargets.h"
#include "CatalogueGenerator.h"
#include "CategoryCatalogue.h"
#include "DownloadAddresses.h"
#include "DownloadChoices.h"
#include "DownloadReport.h"
#include "DownloadRun.h"
#include "DownloadStatus.h"
#include "LargeBuffers.h"
#include "Median.h"
#include "ProcessStatus.h"
#include "QtHttpClient.h"
#include "SiteLedger.h"
#include "SystemClock.h"
#include "TimedMs.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>
#include <vector>

namespace {
// Before anything else of the benchmark program, as quorvel's start does.
const bool largeBuffersReturned = [] {
    returnLargeBuffersToTheSystem();
    return true;
}();

const QString DataFolder = QStringLiteral(QUORVEL_TLE_DATA);
const QString CategoryForm = QStringLiteral("/NORAD/elements/{file}");

// The status window's text is the window's memory, not the run's.
class DiscardingStatus : public DownloadStatus
{
public:
    void show(Focus) override {}
    void setText(const QString&) override {}
    void append(const QString&) override {}
    void showEnd() override {}
    void close() override {}
};

// The folder server in a process of its own, for the life of the benchmark program.
class ServerProcess
{
public:
    explicit ServerProcess(const QString& folder)
    {
        process_.start(QStringLiteral(SERVE_FOLDER_PROGRAM), {folder});
        if (process_.waitForReadyRead(10'000))
            address_ = QString::fromLatin1(process_.readLine()).trimmed();
        if (address_.isEmpty())
            std::abort();
    }
    ~ServerProcess()
    {
        process_.kill();
        process_.waitForFinished();
    }
    QString address() const { return address_; }

private:
    QProcess process_;
    QString address_;
};

const ServerProcess& server()
{
    static ServerProcess process(DataFolder);
    return process;
}

// The generated catalogue's categories, a few thousand sets each: answers large enough that
// the memory a run holds for them stands out from what a run holds whatever it fetches.
const QString& generatedCatalogue()
{
    static QTemporaryDir root;
    static const QString path = CatalogueGenerator::write(root.path()) ? root.path() : QString();
    if (path.isEmpty())
        std::abort();
    return path;
}

// As TLE text, the files the site once served.
const QString& tleFolder()
{
    static const QString folder = CatalogueGenerator::tleFolder(generatedCatalogue());
    return folder;
}

const ServerProcess& tleServer()
{
    static ServerProcess process(tleFolder());
    return process;
}

// As the site's OMM CSV answers.
const QString& ommFolder()
{
    static const QString folder = CatalogueGenerator::ommFolder(generatedCatalogue());
    return folder;
}

const ServerProcess& ommServer()
{
    static ServerProcess process(ommFolder());
    return process;
}

// One client for the life of the program, as quorvel has.
QtHttpClient& client()
{
    static QtHttpClient http;
    return http;
}

// answerFolder: the run's ledger, new each time so that every run asks the site. It outlives
// the run, as the real one does; removing it is the benchmark's tidying, not the run's work.
void runDownloadFrom(const QString& folder, const QString& answerFolder, const ServerProcess& site)
{
    DownloadChoices choices;
    choices.selected = QList<bool>(CategoryCatalogue::RowCount, true);
    choices.selected[CategoryCatalogue::CombinedRow] = false;
    choices.folder = folder;
    SystemClock clock;
    SiteLedger ledger(answerFolder, clock);
    DownloadRun run(client(), ledger,
                    DownloadAddresses(site.address() + CategoryForm, QString(), QString()),
                    TleWriter::SixDigitNumbers::Letter);
    // Worded as it goes, as every run is.
    DiscardingStatus status;
    const DownloadReport report(run, status, DownloadStarter::CommandLine,
                                DownloadWording(QString()));
    QEventLoop loop;
    QObject::connect(&run, &DownloadRun::finished, &loop, &QEventLoop::quit, Qt::QueuedConnection);
    run.start(choices, DownloadStarter::CommandLine, QStringLiteral("Not Found"), true);
    loop.exec();
}

void runDownload(const QString& folder, const QString& answerFolder)
{
    runDownloadFrom(folder, answerFolder, server());
}

void runCurl(const QString& folder, const QString&)
{
    const DownloadAddresses addresses(server().address() + CategoryForm, QString(), QString());
    QStringList arguments{QStringLiteral("--silent"), QStringLiteral("--show-error"),
                          QStringLiteral("--noproxy"), QStringLiteral("*")};
    for (int row = CategoryCatalogue::FirstSiteRow; row < CategoryCatalogue::RowCount; ++row) {
        arguments << QStringLiteral("--output") << folder + CategoryCatalogue::elementFileName(row)
                  << addresses.ofRow(row);
    }
    QProcess curl;
    curl.start(QStringLiteral("curl"), arguments);
    if (!curl.waitForFinished(60'000) || curl.exitCode() != 0)
        std::abort();
}

double timedIntoNewFolderMs(void (*fetch)(const QString& folder, const QString& answerFolder))
{
    QTemporaryDir folder;
    QTemporaryDir answerFolder;
    // Each side starts with nothing left to write back: both leave their files to the page
    // cache, and neither should pay for the other's.
    sync();
    return timedMs([&] { fetch(folder.path() + QLatin1Char('/'), answerFolder.path()); });
}

qint64 largestCategoryFileBytes(const QString& dataFolder)
{
    qint64 largest = 0;
    for (int row = CategoryCatalogue::FirstSiteRow; row < CategoryCatalogue::RowCount; ++row) {
        largest = std::max(
            largest, QFileInfo(dataFolder + '/' + CategoryCatalogue::textFileName(row)).size());
    }
    return largest;
}

void DownloadRunAgainstCurl(benchmark::State& state)
{
    constexpr int Rounds = 21;
    std::vector<double> run;
    std::vector<double> curl;
    for (auto _ : state) {
        timedIntoNewFolderMs(runDownload); // brings up the network client, once per program life
        for (int round = 0; round < Rounds; ++round) {
            run.push_back(timedIntoNewFolderMs(runDownload));
            curl.push_back(timedIntoNewFolderMs(runCurl));
        }
    }
    state.counters["run_ms"] = median(run);
    state.counters["curl_ms"] = median(curl);
    BenchTargets::printFigure("download run time / curl time, 31 files", median(run) / median(curl),
                              "x", 1.0);
}
BENCHMARK(DownloadRunAgainstCurl)->Iterations(1)->Unit(benchmark::kMillisecond);

// Idle is the program between runs, with its network client up (bringing it up the first time
// costs about 2.5 MiB of thread stacks, code and buffers, once per program life), and without
// the heap it has freed. The figure is the highest peak of several runs.
// The same for answers in TLE text and in OMM CSV, which the run writes as TLE text.
void peakMemory(benchmark::State& state, const ServerProcess& site, const QString& dataFolder,
                const std::string& figure)
{
    constexpr int Runs = 5;
    qint64 idleKiB = 0;
    qint64 overIdleKiB = 0;
    for (auto _ : state) {
        QTemporaryDir warmUp;
        QTemporaryDir warmUpAnswers;
        runDownloadFrom(warmUp.path() + QLatin1Char('/'), warmUpAnswers.path(), site);
        for (int run = 0; run < Runs; ++run) {
            QTemporaryDir folder;
            QTemporaryDir answerFolder;
            malloc_trim(0);
            const qint64 before = processStatusKiB("VmRSS:");
            QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
            if (!clearRefs.open(QIODevice::WriteOnly) || clearRefs.write("5") != 1) {
                state.SkipWithError("cannot reset the peak memory figure");
                return;
            }
            clearRefs.close();
            runDownloadFrom(folder.path() + QLatin1Char('/'), answerFolder.path(), site);
            const qint64 over = processStatusKiB("VmHWM:") - before;
            if (over >= overIdleKiB) {
                overIdleKiB = over;
                idleKiB = before;
            }
        }
    }
    const double largestKiB = static_cast<double>(largestCategoryFileBytes(dataFolder)) / 1024.0;
    state.counters["idle_KiB"] = static_cast<double>(idleKiB);
    state.counters["over_idle_KiB"] = static_cast<double>(overIdleKiB);
    state.counters["largest_body_KiB"] = largestKiB;
    BenchTargets::printFigure(figure, static_cast<double>(idleKiB + overIdleKiB), "KiB",
                              static_cast<double>(idleKiB) + 3 * largestKiB);
}
void DownloadRunPeakMemory(benchmark::State& state)
{
    peakMemory(state, tleServer(), tleFolder(),
               "download run peak memory, TLE answers (idle + 3 x largest answer)");
}
BENCHMARK(DownloadRunPeakMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

void DownloadRunPeakMemoryOmm(benchmark::State& state)
{
    peakMemory(state, ommServer(), ommFolder(),
               "download run peak memory, OMM CSV answers (idle + 3 x largest answer)");
}
BENCHMARK(DownloadRunPeakMemoryOmm)->Iterations(1)->Unit(benchmark::kMillisecond);
} // namespace
