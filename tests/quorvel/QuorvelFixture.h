#pragma once

#include "Downloads.h"
#include "FakeServices.h"
#include "QuorvelServices.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

// quorvel's services made of test doubles, with a temporary program folder and page file.
class QuorvelFixture : public ::testing::Test
{
protected:
    QuorvelFixture();

    // The program's downloads and schedule over the services, made on first use as the program
    // makes them before its windows; windows made over them go before the fixture does.
    Downloads& downloads();
    // The program starts again: its downloads and schedule are made anew, taking up a stored
    // daily schedule. Windows made over the earlier ones must be gone.
    Downloads& restartDownloads();
    // Forgets the site's answers kept so far, so that the next run asks the site afresh: for
    // tests that run the same download in cases one after the other, at the same time of day.
    void forgetSiteAnswers();

    QTemporaryDir temp;
    MemorySettingsStore settings;
    ScriptedPrompts prompts;
    ManualClock clock;
    FakeClipboard clipboard;
    RecordingLauncher launcher;
    QuorvelServices services;

private:
    std::unique_ptr<Downloads> downloads_;
};
