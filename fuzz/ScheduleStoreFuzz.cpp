// quorvel's own settings file as a user or another program may have left it. A schedule taken
// up from it must be sound, and must read back the same once written again. Each run reads files
// of its own names: the settings reader caches files by name.
#include "FuzzExpect.h"
#include "FuzzFolder.h"
#include "FuzzInput.h"
#include "ScheduleStore.h"

namespace {
bool sameSchedule(const RepeatingSchedule& a, const RepeatingSchedule& b)
{
    return a.choices.selected == b.choices.selected && a.choices.extension == b.choices.extension &&
           a.choices.folder == b.choices.folder && a.time == b.time && a.nextDate == b.nextDate &&
           a.lastRun == b.lastRun && a.retryAt == b.retryAt && a.failedTries == b.failedTries;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static quint64 run = 0;
    ++run;
    const QString read = QStringLiteral("config/read-%1.conf").arg(run);
    const QString written = QStringLiteral("config/written-%1.conf").arg(run);
    const std::optional<RepeatingSchedule> loaded =
        ScheduleStore(FuzzFolder::write(read, FuzzInput(data, size).bytes())).load();
    FuzzFolder::remove(read);
    if (!loaded)
        return 0;
    fuzzExpect(loaded->choices.selected.contains(true), "a schedule downloads some file");
    fuzzExpect(ScheduleStore::isSoundFolder(loaded->choices.folder), "its folder is sound");
    fuzzExpect(loaded->time.isValid() && loaded->nextDate.isValid(), "its moment is valid");

    const ScheduleStore again(FuzzFolder::path() + QLatin1Char('/') + written);
    fuzzExpect(again.save(*loaded), "a schedule taken up can be kept again");
    const std::optional<RepeatingSchedule> reread = again.load();
    FuzzFolder::remove(written);
    fuzzExpect(reread && sameSchedule(*loaded, *reread), "a schedule reads back as written");
    return 0;
}
