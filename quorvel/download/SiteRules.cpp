#include "SiteRules.h"

#include "HttpClient.h"

SiteRules::Before SiteRules::before(const Situation& s)
{
    using State = SiteLedger::Group::State;
    // Within the two hours of an answer, the site has nothing new: whatever else holds, it is
    // not asked again, and the file comes from what it answered, if that is kept whole.
    if (s.group == State::Answered)
        return Before::WriteKept;
    if (s.group == State::AskedNothingKept)
        return Before::LeaveAsItIs;
    if (s.runStopped)
        return Before::NotTried;
    // After an answer other than a file, and where what is asked cannot be kept (a repeat
    // would follow), only a person may say to ask; no one else asks.
    if (s.siteHeld || s.ledgerUnwritable) {
        if (!s.personThere)
            return Before::NotTried;
        if (!s.personSaid)
            return Before::AskPersonFirst;
        return *s.personSaid ? Before::Ask : Before::NotTried;
    }
    return Before::Ask;
}

SiteRules::After SiteRules::after(const HttpResponse& response, bool signInPage, bool usable)
{
    // No connection opened: the site saw nothing, and the network most likely is not there.
    if (response.noConnection)
        return After{Counted::NotAsked, true};
    // A network's own page: the site was not reached.
    if (signInPage)
        return After{Counted::NotAsked, false};
    // Any answer other than 200, the site's notice that it has nothing new included.
    if (response.status != 0 && response.status != 200)
        return After{Counted::SiteRefused, true};
    // A 200 counts as the site's download from the moment it came, whole or not; so does a
    // request that went out and got no answer at all, which the site may have counted.
    if (response.ok && usable)
        return After{Counted::Answer, false};
    return After{Counted::AskedNothingKept, false};
}
