#pragma once

struct DownloadOutcome;

// How a download from the command line ended, for the script or timer that ran it.
enum class ExitStatus
{
    // Every file asked for is current: written now, or from an answer kept within the two hours.
    Current = 0,
    // Some file is not current (its earlier copy stays).
    SomeFailed = 1,
    // The command line could not be used: nothing was asked.
    UsageError = 2,
    // The site answered other than a file, now or within its two hours, and was asked nothing
    // more: a person must look into it.
    SiteError = 3,
    // Another quorvel download is under way.
    RunUnderWay = 4,
};

ExitStatus exitStatusOf(const DownloadOutcome& outcome);
