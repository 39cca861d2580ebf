#include "ExitStatus.h"

#include "DownloadOutcome.h"

// Maps a finished run to its exit status: a site stop outranks the file counts, and a run with no
// files counts as Current.
ExitStatus exitStatusOf(const DownloadOutcome& outcome)
{
    if (outcome.stop == DownloadOutcome::Stop::SiteAnswered ||
        outcome.stop == DownloadOutcome::Stop::SiteHeld)
        return ExitStatus::SiteError;
    return outcome.current() == outcome.files.size() ? ExitStatus::Current : ExitStatus::SomeFailed;
}
