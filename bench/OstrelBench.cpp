// Ostrel's data editor over a 10,000-record notes database: opening it with "&Test", and
// "&Update" and "&Delete", each until the window shows the list loaded again.
#include "BenchTargets.h"
#include "GeneratedNotesDatabase.h"
#include "NoPrompts.h"
#include "QtClipboard.h"
#include "ostrel/Form1.h"
#include "ostrel/Form2.h"

#include <QApplication>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {
constexpr int Records = GeneratedNotesDatabase::Records;

// Counts the messages a command shows: any is a failure here.
class CountingPrompts : public NoPrompts
{
public:
    // Each call to inform counts one shown message. The benchmarks only check the count after
    // their loops, so the texts are ignored.
    void inform(const QString&, const QString&) override { ++shown; }
    int shown = 0;
};

// Selects row Records / 2, row 5,000 of 10,000, so update and delete both act on a record in the
// middle of the list.
void selectMiddle(ostrel::Form2& form)
{
    form.List1->setCurrentRow(Records / 2);
}

void OpenDataEditor(benchmark::State& state)
{
    CountingPrompts prompts;
    QtClipboard clipboard;
    ostrel::OstrelServices services;
    services.prompts = &prompts;
    services.clipboard = &clipboard;
    services.programFolder = ProgramFolder(GeneratedNotesDatabase::instance().folder());
    ostrel::Form1 form1(services);
    for (auto _ : state) {
        form1.Command2->click();
        QApplication::processEvents();
    }
    // Only the last opening is checked: no message may be shown and every record must be listed.
    if (prompts.shown > 0 || form1.form2()->List1->count() != Records)
        state.SkipWithError("the list was not loaded");
}
BENCHMARK(OpenDataEditor)->Unit(benchmark::kMillisecond);

void UpdateWithReload(benchmark::State& state)
{
    // Updates go to a copy in a temporary folder, made once, so the shared generated database
    // stays unchanged for the other benchmarks.
    QTemporaryDir folder;
    GeneratedNotesDatabase::instance().copyTo(folder.path());
    CountingPrompts prompts;
    ostrel::Form2 form(prompts, folder.path());
    form.load();
    form.show();
    for (auto _ : state) {
        // Choosing the record and setting its text are left out of the time. Only the button and
        // the events it posts are timed.
        state.PauseTiming();
        selectMiddle(form);
        form.Text1->setPlainText(QStringLiteral("New notes\nsecond line"));
        state.ResumeTiming();
        form.Command2->click();
        QApplication::processEvents();
    }
    if (prompts.shown > 0 || form.List1->count() != Records)
        state.SkipWithError("update failed");
}
BENCHMARK(UpdateWithReload)->Unit(benchmark::kMillisecond);

void DeleteWithReload(benchmark::State& state)
{
    QTemporaryDir folder;
    CountingPrompts prompts;
    ostrel::Form2 form(prompts, folder.path());
    form.show();
    for (auto _ : state) {
        state.PauseTiming();
        // Every round restores the full database and reloads the list, so each delete removes one
        // record from a full list and the final count is Records - 1.
        GeneratedNotesDatabase::instance().copyTo(folder.path());
        form.load();
        selectMiddle(form);
        state.ResumeTiming();
        form.Command3->click();
        QApplication::processEvents();
    }
    if (prompts.shown > 0 || form.List1->count() != Records - 1)
        state.SkipWithError("delete failed");
}
BENCHMARK(DeleteWithReload)->Unit(benchmark::kMillisecond);

// Runs before main, so the limits are registered before any run ends.
const bool targets = [] {
    BenchTargets::timeUnder("OpenDataEditor", 200);
    BenchTargets::timeUnder("UpdateWithReload", 1500);
    BenchTargets::timeUnder("DeleteWithReload", 1500);
    return true;
}();
} // namespace
