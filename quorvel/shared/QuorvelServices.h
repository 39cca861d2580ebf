#pragma once

#include "ProgramFolder.h"
#include "QuorvelConfig.h"

#include <functional>

class Clipboard;
class Clock;
class HttpClient;
class NetworkStatus;
class ProcessLauncher;
class PromptService;
class SettingsStore;

// What quorvel's windows use of the world outside, passed in so tests can stand in for it.
// The services are owned by the caller and outlive the windows.
struct QuorvelServices
{
    SettingsStore* settings = nullptr;
    HttpClient* http = nullptr;
    PromptService* prompts = nullptr;
    Clock* clock = nullptr;
    Clipboard* clipboard = nullptr;
    ProcessLauncher* launcher = nullptr;
    // Null where nothing says whether the network is there.
    NetworkStatus* network = nullptr;
    // Where the programs are, and quorvel.ini.
    ProgramFolder programFolder{QString()};
    // Where the notes database and the satellite lists are: the program folder, or the user's
    // own where that cannot be written.
    ProgramFolder dataFolder{QString()};
    QString pageFile;
    // Where the site's answers are kept from one download to the next (see AnswerMemory).
    QString answerFolder;
    // quorvel's own settings file, which keeps a repeating schedule; empty keeps nothing.
    QString ownSettingsFile;
    // The settings as the program started with them.
    QuorvelConfig config;
    // Reads the settings as they are now: each download goes by the settings of its day, so a
    // correction counts at once. Unset, the settings the program started with stay.
    std::function<QuorvelConfig()> readConfig;
};
