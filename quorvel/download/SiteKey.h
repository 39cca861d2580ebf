#pragma once

#include <QString>

// Which of the catalogue site's counts a request for an address draws on: the site, by host and
// port in any case, and the group asked for, by its GROUP value in any case. The form the
// answer is asked in and the order of the parameters count for nothing: the site counts a
// group once, whatever form it sends it in. An address without a group is keyed by its path
// and its other parameters.
struct SiteKey
{
    QString site;  // "celestrak.org:443"
    QString group; // "group=amateur", or "/NORAD/elements/amateur.txt"

    static SiteKey of(const QString& address);
    bool operator==(const SiteKey& other) const
    {
        return site == other.site && group == other.group;
    }
};
