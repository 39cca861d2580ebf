// The main window's reactions over the 30,000-satellite catalogue: listing every category, the
// pages of 1,000 and 10,000 selected satellites from a 10,000-record notes database and how the
// view shows them, handing search hits back from the results window, and the program's peak
// memory with everything listed.
#include "BenchTargets.h"
#include "CatalogueGenerator.h"
#include "DataRecord.h"
#include "Downloads.h"
#include "Form1.h"
#include "Form2.h"
#include "HtmlView.h"
#include "LookupEntry.h"
#include "ProcessStatus.h"
#include "QuorvelServices.h"
#include "SpaceTrim.h"
#include "SystemServices.h"

#include <algorithm>
#include <optional>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTimer>
#include <benchmark/benchmark.h>

namespace {
constexpr int Records = 10000;

// quorvel as it runs, with its program folder holding the generated catalogue's lists.
struct Program
{
    QTemporaryDir folder;
    SystemServices system{ProgramFolder(folder.path()), SystemServices::Windows::Shown};
    QuorvelServices& services = system.services();
    std::unique_ptr<Downloads> downloads;
    // Deleted with the benchmark program's other windows, before the application ends.
    QPointer<Form1> form;

    Program()
    {
        if (!CatalogueGenerator::write(folder.path()))
            std::abort();
        // The generated catalogue's folder holds the lists and notes, the page and the site's
        // ledger; no schedule of the user's is taken up.
        services.dataFolder = services.programFolder;
        services.pageFile = folder.filePath(QStringLiteral("cache/satoutput.html"));
        services.answerFolder = folder.filePath(QStringLiteral("cache/answers"));
        services.ownSettingsFile.clear();
        downloads = std::make_unique<Downloads>(services);
        form = new Form1(services, *downloads);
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

// The first count entries of the satellite list, as the user selects them at once.
QItemSelection firstSatellites(int count)
{
    const QAbstractItemModel* list = program().form->List2->model();
    return {list->index(0, 0), list->index(count - 1, 0)};
}

// Lists every category and gives the first Records satellites notes, once.
void listWithNotes()
{
    static const bool listed = [] {
        Program& quorvel = program();
        quorvel.form->List1->clearSelection();
        quorvel.selectAllCategories();
        quorvel.writeNotes();
        return true;
    }();
    (void)listed;
}

// The moment the page's view has painted a screenful of rows. A paint has ended once the next
// event is delivered, or once the turn of the event loop that painted is over.
class FirstScreenWatch : public QObject
{
public:
    explicit FirstScreenWatch(HtmlView* view) : view_(view)
    {
        qApp->installEventFilter(this);
        clock_.start();
    }
    ~FirstScreenWatch() override { qApp->removeEventFilter(this); }

    std::optional<double> shownMs() const { return shownMs_; }
    void turnEnded() { notePaintEnded(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        notePaintEnded();
        if (watched == view_->viewport() && event->type() == QEvent::Paint &&
            view_->document()->size().height() >= view_->viewport()->height())
            painting_ = true;
        return false;
    }

private:
    void notePaintEnded()
    {
        if (painting_ && !shownMs_)
            shownMs_ = static_cast<double>(clock_.nsecsElapsed()) / 1e6;
    }

    HtmlView* view_;
    QElapsedTimer clock_;
    bool painting_ = false;
    std::optional<double> shownMs_;
};

// Selects the first count satellites from no selection and returns how long the view took to
// paint its first screenful: the window's answer to the user. What the event loop does after
// that paint, such as taking in more rows, is not part of it.
double selectUntilTheFirstScreenShows(int count)
{
    FirstScreenWatch watch(program().form->wb1);
    program().form->List2->selectionModel()->select(firstSatellites(count),
                                                    QItemSelectionModel::Select);
    while (!watch.shownMs()) {
        QCoreApplication::processEvents();
        watch.turnEnded();
    }
    return *watch.shownMs();
}

void clearSatelliteSelection()
{
    program().form->List2->clearSelection();
    // The view takes in the page without rows before the next selection is timed.
    QCoreApplication::processEvents();
}

void SelectTenThousandSatellites(benchmark::State& state)
{
    Program& quorvel = program();
    listWithNotes();
    for (auto _ : state) {
        state.PauseTiming();
        clearSatelliteSelection();
        state.ResumeTiming();
        quorvel.form->List2->selectionModel()->select(firstSatellites(Records),
                                                      QItemSelectionModel::Select);
        benchmark::DoNotOptimize(quorvel.form->Label1->text());
    }
    state.counters["status"] = quorvel.form->Label1->text().section(' ', 3, 3).toDouble();
}
BENCHMARK(SelectTenThousandSatellites)->Unit(benchmark::kMillisecond);

// One frame: the page of 1,000 satellites, from the selection until its first screenful shows.
void SelectThousandSatellitesUntilShown(benchmark::State& state)
{
    Program& quorvel = program();
    listWithNotes();
    for (auto _ : state) {
        clearSatelliteSelection();
        state.SetIterationTime(selectUntilTheFirstScreenShows(1000) / 1000.0);
    }
    state.counters["status"] = quorvel.form->Label1->text().section(' ', 3, 3).toDouble();
}
BENCHMARK(SelectThousandSatellitesUntilShown)->UseManualTime()->Unit(benchmark::kMillisecond);

// The page of 10,000 satellites as the user meets it: the time from the selection until the
// first screenful shows, then, until the last row is in, the longest a timer asking to tick every
// millisecond is kept waiting, which is how long the window stops answering. The worst of the
// rounds counts.
void TenThousandRowPageArrives(benchmark::State& state)
{
    Program& quorvel = program();
    listWithNotes();
    HtmlView* view = quorvel.form->wb1;
    QString lastRow;
    for (int row = Records - 1; row >= 0 && lastRow.isEmpty(); --row) {
        if (quorvel.form->List2->item(row)->text().front().isDigit())
            lastRow = trimSpaces(quorvel.form->List2->item(row)->text());
    }
    double firstScreenMs = 0;
    qint64 longestStallNs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        clearSatelliteSelection();
        state.ResumeTiming();
        firstScreenMs = std::max(firstScreenMs, selectUntilTheFirstScreenShows(Records));
        QElapsedTimer clock;
        clock.start();

        QEventLoop arriving;
        QTimer ticker;
        ticker.setTimerType(Qt::PreciseTimer);
        qint64 lastTickNs = clock.nsecsElapsed();
        QObject::connect(&ticker, &QTimer::timeout, [&] {
            longestStallNs = std::max(longestStallNs, clock.nsecsElapsed() - lastTickNs);
            lastTickNs = clock.nsecsElapsed();
            if (view->document()->lastBlock().text().contains(lastRow))
                arriving.quit();
        });
        ticker.start(1);
        arriving.exec();
    }
    state.counters["first_screen_ms"] = firstScreenMs;
    state.counters["longest_stall_ms"] = static_cast<double>(longestStallNs) / 1e6;
    BenchTargets::printFigure("10,000-row page: first screen after the selection", firstScreenMs,
                              "ms", 100);
    BenchTargets::printFigure("10,000-row page: longest stall while the rows arrive",
                              static_cast<double>(longestStallNs) / 1e6, "ms", 50);
}
BENCHMARK(TenThousandRowPageArrives)->Iterations(2)->Unit(benchmark::kMillisecond);

// The baseline: Qt's own view given the whole 10,000-row page, as quorvel's view showed it
// before it took the rows a few at a time. It lays out the page's table in one piece, about a
// third of a millisecond a row, and answers nothing meanwhile. No target: that view is Qt's.
void ViewLaysOutTheTenThousandRowPage(benchmark::State& state)
{
    Program& quorvel = program();
    QFile file(quorvel.services.pageFile);
    if (!file.open(QIODevice::ReadOnly))
        std::abort();
    const QString page = QString::fromUtf8(file.readAll());
    QTextBrowser whole;
    whole.resize(quorvel.form->wb1->size());
    whole.show();
    for (auto _ : state) {
        whole.setHtml(page);
        QCoreApplication::processEvents();
    }
    state.counters["height"] = whole.document()->size().height();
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
    BenchTargets::timeUnder("SelectAllCategories", 16);
    BenchTargets::timeUnder("SelectTenThousandSatellites", 500);
    BenchTargets::timeUnder("SelectThousandSatellitesUntilShown/manual_time", 16);
    BenchTargets::timeUnder("ReturnThousandHitsOverTenCategories", 1000);
    return true;
}();
} // namespace
