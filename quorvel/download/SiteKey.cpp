/*
 * Reduces an address to the key of the site's counts. The site is the lowercased host and the
 * port, with the port taken from the scheme when the address gives none. The group is a GROUP
 * parameter in any case when there is one; otherwise it is the path followed by the remaining
 * parameters, sorted, with FORMAT dropped.
 */
#include "SiteKey.h"

#include <QUrl>
#include <QUrlQuery>
#include <algorithm>

namespace {
int defaultPort(const QString& scheme)
{
    // Any scheme other than https gives port 80, and so does an address with no scheme at all.
    return scheme == QLatin1String("https") ? 443 : 80;
}
} // namespace

SiteKey SiteKey::of(const QString& address)
{
    const QUrl url(address);
    const QString scheme = url.scheme().toLower();
    SiteKey key;
    key.site =
        url.host().toLower() + QLatin1Char(':') + QString::number(url.port(defaultPort(scheme)));
    QList<std::pair<QString, QString>> others;
    // The first parameter named group, in any case, ends the key at once, so the path and every
    // other parameter count for nothing. For example, ?FORMAT=tle&GROUP=Amateur gives
    // group=amateur.
    for (const auto& [name, value] : QUrlQuery(url).queryItems(QUrl::FullyDecoded)) {
        const QString lower = name.toLower();
        if (lower == QLatin1String("group")) {
            key.group = QStringLiteral("group=") + value.toLower();
            return key;
        }
        if (lower != QLatin1String("format"))
            others.append({lower, value});
    }
    // Names are lowercased but values keep their case; sorting by name, then value, makes ?b=1&a=2
    // and ?a=2&b=1 give the same key.
    std::sort(others.begin(), others.end());
    key.group = url.path(QUrl::FullyDecoded);
    QChar separator = QLatin1Char('?');
    for (const auto& [name, value] : others) {
        key.group += separator + name + QLatin1Char('=') + value;
        separator = QLatin1Char('&');
    }
    return key;
}
