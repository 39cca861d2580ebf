// The main window's reactions over the 30,000-satellite catalogue: listing every category, the
// page of 10,000 selected satellites from a 10,000-record notes database, handing search hits
// back from the results window, and the program's peak memory with everything listed.
#include "BenchTargets.h"
#include "CatalogueGenerator.h"
#include "DataRecord.h"
#include "Form1.h"
#include "Form2.h"
#include "HtmlView.h"
#include "LookupEntry.h"
#include "NativeSettingsStore.h"
#include "ProcessStatus.h"
#include "QtClipboard.h"
#include "QtHttpClient.h"
#include "QtProcessLauncher.h"
#include "QtPromptService.h"
#include "QuorvelServices.h"
#include "SpaceTrim.h"
#include "SystemClock.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {
constexpr int Records = 10000;

// quorvel as it runs, with its program folder holding the generated catalogue's lists.
struct Program
{
    QTemporaryDir folder;
    NativeSettingsStore settings;
    QtHttpClient http;
    QtPromptService prompts{Form1::Caption};
    SystemClock clock;
    QtClipboard clipboard;
    QtProcessLauncher launcher;
    QuorvelServices services;
    // Deleted with the benchmark program's other windows, before the application ends.
    QPointer<Form1> form;

    Program()
    {
        if (!CatalogueGenerator::write(folder.path()))
            std::abort();
        services.settings = &settings;
        services.http = &http;
        services.prompts = &prompts;
        services.clock = &clock;
        services.clipboard = &clipboard;
        services.launcher = &launcher;
        services.programFolder = ProgramFolder(folder.path());
        services.dataFolder = services.programFolder;
        services.pageFile = folder.filePath(QStringLiteral("cache/satoutput.html"));
        form = new Form1(services);
        form->showMaximized();
    }

    void selectAllCategories() { form->List1->selectAll(); }

    // Notes of 100 to 400 bytes for the first Records satellites of the list.
    void writeNotes() const
    {
        QByteArray index;
        QByteArray data;
        int written = 0;
        for (int row = 0; row < form->List2->count() && written < Records; ++row) {
            const QString entry = form->List2->item(row)->text();
            if (!entry.front().isDigit())
                continue;
            const QByteArray record =
                DataRecord::encode(QStringLiteral("Notes on %1: ").arg(trimSpaces(entry)) +
                                   QString(100 + written % 300, QLatin1Char('n')));
            index +=
                LookupEntry::forRecord(trimSpaces(entry), data.size(), record.size())->toLine();
            data += record;
            ++written;
        }
        for (const auto& [name, bytes] :
             {std::pair{"lookup.dat", index}, std::pair{"datafile.dat", data}}) {
            QFile file(folder.filePath(QLatin1String(name)));
            if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
                std::abort();
        }
    }
};

Program& program()
{
    static Program running;
    return running;
}

// First, so the figure is the program's own and not the benchmark's later work.
void PeakMemoryWithEveryCategoryListed(benchmark::State& state)
{
    Program& quorvel = program();
    for (auto _ : state) {
        quorvel.form->List1->clearSelection();
        quorvel.selectAllCategories();
    }
    const double peakMiB = static_cast<double>(processStatusKiB("VmHWM:")) / 1024.0;
    state.counters["listed"] = quorvel.form->List2->count();
    state.counters["peak_MiB"] = peakMiB;
    BenchTargets::printFigure("quorvel peak memory, all 32 categories listed", peakMiB, "MiB", 150);
}
BENCHMARK(PeakMemoryWithEveryCategoryListed)->Iterations(1)->Unit(benchmark::kMillisecond);

void SelectAllCategories(benchmark::State& state)
{
    Program& quorvel = program();
    for (auto _ : state) {
        state.PauseTiming();
        quorvel.form->List1->clearSelection();
        state.ResumeTiming();
        quorvel.selectAllCategories();
        benchmark::DoNotOptimize(quorvel.form->Label3->text());
    }
    state.counters["listed"] = quorvel.form->List2->count();
}
BENCHMARK(SelectAllCategories)->Unit(benchmark::kMillisecond);

void SelectTenThousandSatellites(benchmark::State& state)
{
    Program& quorvel = program();
    quorvel.form->List1->clearSelection();
    quorvel.selectAllCategories();
    quorvel.writeNotes();
    QListWidget* satellites = quorvel.form->List2;
    const QItemSelection tenThousand(satellites->model()->index(0, 0),
                                     satellites->model()->index(Records - 1, 0));
    for (auto _ : state) {
        state.PauseTiming();
        satellites->clearSelection();
        state.ResumeTiming();
        satellites->selectionModel()->select(tenThousand, QItemSelectionModel::Select);
        benchmark::DoNotOptimize(quorvel.form->Label1->text());
    }
    state.counters["status"] = quorvel.form->Label1->text().section(' ', 3, 3).toDouble();
}
BENCHMARK(SelectTenThousandSatellites)->Unit(benchmark::kMillisecond);

// What follows in the view once the selection has been handled: laying out the page's table,
// about a third of a millisecond a row. No target: the view is Qt's.
void ViewLaysOutTheTenThousandRowPage(benchmark::State& state)
{
    Program& quorvel = program();
    for (auto _ : state) {
        quorvel.form->wb1->showFile(quorvel.services.pageFile);
        QCoreApplication::processEvents();
    }
}
BENCHMARK(ViewLaysOutTheTenThousandRowPage)->Iterations(2)->Unit(benchmark::kMillisecond);

// Hands 1,000 hits over 10 categories back from the results window: categories, satellites
// and the page selected in the main window.
void ReturnThousandHitsOverTenCategories(benchmark::State& state)
{
    Program& quorvel = program();
    quorvel.form->Text2->setText(QStringLiteral("(19"));
    for (auto _ : state) {
        state.PauseTiming();
        quorvel.form->Command2_Click();
        Form2* results = quorvel.form->findChild<Form2*>();
        QItemSelection chosen;
        QMap<int, int> perCategory;
        for (int row = 0; row < results->List1->count(); ++row) {
            const int category = results->List1->item(row)->data(Qt::UserRole).toInt();
            if (category < 1 || category > 10 || perCategory[category] == 100)
                continue;
            ++perCategory[category];
            const QModelIndex index = results->List1->model()->index(row, 0);
            chosen.select(index, index);
        }
        results->List1->selectionModel()->select(chosen, QItemSelectionModel::Select);
        state.counters["hits"] = static_cast<double>(results->List1->selectedItems().size());
        state.ResumeTiming();
        results->Command1->click();
        benchmark::DoNotOptimize(quorvel.form->Label1->text());
    }
    state.counters["satellites_selected"] =
        static_cast<double>(quorvel.form->List2->selectedItems().size());
}
BENCHMARK(ReturnThousandHitsOverTenCategories)->Unit(benchmark::kMillisecond);

const bool targets = [] {
    BenchTargets::timeUnder("SelectAllCategories", 150);
    BenchTargets::timeUnder("SelectTenThousandSatellites", 500);
    BenchTargets::timeUnder("ReturnThousandHitsOverTenCategories", 1000);
    return true;
}();
} // namespace
