#pragma once

#include "FakeServices.h"
#include "QuorvelServices.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

// quorvel's services made of test doubles, with a temporary program folder and page file.
class QuorvelFixture : public ::testing::Test
{
protected:
    QuorvelFixture();

    QTemporaryDir temp;
    MemorySettingsStore settings;
    ScriptedPrompts prompts;
    ManualClock clock;
    FakeClipboard clipboard;
    RecordingLauncher launcher;
    QuorvelServices services;
};
