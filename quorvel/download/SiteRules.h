#pragma once

#include "SiteLedger.h"

#include <optional>

struct HttpResponse;

// The catalogue site's rules as quorvel keeps them, in one place: the site updates its data
// every two hours and refuses a repeat within them, and it wants a client to stop at any
// answer other than a whole file and have a person look into it, or it blocks the client's
// address. Every run keeps them, a person's, the schedule's and the command line's.
class SiteRules
{
public:
    // What a run does about a file before it would ask the site for it.
    enum class Before
    {
        WriteKept,      // written from the answer kept, the site not asked
        LeaveAsItIs,    // asked within the two hours and nothing kept: not asked again
        Ask,            // the site is asked
        AskPersonFirst, // only once the person who started the run says so
        NotTried,       // not asked: the run has stopped, or nobody may say to ask
    };
    struct Situation
    {
        SiteLedger::Group::State group = SiteLedger::Group::State::Open;
        bool runStopped = false;
        // An answer of the site's other than a file holds it (see SiteHold).
        bool siteHeld = false;
        // What the site is asked cannot be kept for the next runs.
        bool ledgerUnwritable = false;
        // A person started the run and may be asked.
        bool personThere = false;
        // The person's answer to the question about the hold or the ledger, once given.
        std::optional<bool> personSaid;
    };
    static Before before(const Situation& situation);

    // What an answer means for the site's ledger and for the rest of the run.
    enum class Counted
    {
        Answer,           // a whole file, kept
        AskedNothingKept, // the site counted the request, but nothing usable came
        SiteRefused,      // an answer other than 200: the site is held, the run stops
        NotAsked,         // the request never reached the site
    };
    struct After
    {
        Counted counted = Counted::NotAsked;
        bool stopRun = false;
    };
    // signInPage: a web page came in place of the data, which the site never sends.
    // usable: the answer, whole, can be written as a file.
    static After after(const HttpResponse& response, bool signInPage, bool usable);
};
