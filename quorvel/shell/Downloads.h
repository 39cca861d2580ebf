#pragma once

#include "DownloadPrompts.h"
#include "DownloadSession.h"
#include "Scheduler.h"
#include "StatusWindow.h"

struct QuorvelServices;

// quorvel's downloads, which outlive every window: the session that runs one at a time, with
// its status window and the message boxes of a person's downloads, and the scheduler that
// starts them at their time.
class Downloads
{
public:
    explicit Downloads(QuorvelServices& services);
    Downloads(const Downloads&) = delete;
    Downloads& operator=(const Downloads&) = delete;

    DownloadSession& session() { return session_; }
    Scheduler& scheduler() { return scheduler_; }
    StatusWindow& statusWindow() { return statusWindow_; }

    // At the program's start: arms the daily schedule stored by an earlier run of the program,
    // or says once the start is over why it cannot be taken up.
    void resumeStoredSchedule();

private:
    QuorvelServices& services_;
    StatusWindow statusWindow_;
    DownloadSession session_;
    DownloadPrompts prompts_;
    Scheduler scheduler_;
};
