#pragma once

#include "ProgramFolder.h"

class Clipboard;
class PromptService;

namespace ostrel {

// What Ostrel's windows use of the world outside, passed in so tests can stand in for it. The
// services are owned by the caller and outlive the windows.
struct OstrelServices
{
    PromptService* prompts = nullptr;
    Clipboard* clipboard = nullptr;
    // The folder of the notes database: the program folder, or the user's own where that
    // cannot be written.
    ProgramFolder programFolder{QString()};
};

} // namespace ostrel
