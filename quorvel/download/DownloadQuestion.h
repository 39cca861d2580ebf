#pragma once

#include "SiteHold.h"

#include <QString>

// What a person's download run waits on an answer to before it goes on.
struct DownloadQuestion
{
    enum class Kind
    {
        // Ask a site again within the two hours of its answer other than a file (`hold`).
        AskHeldSite,
        // Ask the site though what it is asked cannot be kept in `folder`.
        AskWithoutLedger,
        // Fetch the large combined file from `folder`, a site of its own.
        FetchCombined,
    };
    Kind kind = Kind::FetchCombined;
    SiteHold hold;
    QString folder;
};
