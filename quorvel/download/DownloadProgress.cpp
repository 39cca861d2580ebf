/*
 * Words for how far a file's fetch has come. percent() gives the share, or -1 when the total is
 * unknown, and bytesText and tipLine choose their wording by that value.
 */
#include "DownloadProgress.h"

#include "LocaleText.h"

#include <QCoreApplication>
#include <algorithm>
#include <climits>

int DownloadProgress::percent() const
{
    if (total <= 0)
        return -1;
    // Integer division: 9,400 of 18,700 bytes gives 50. The clamp keeps the share at 100 should
    // more arrive than the total.
    return int(std::clamp<qint64>(received * 100 / total, 0, 100));
}

QString DownloadProgress::bytesText() const
{
    if (percent() < 0) {
        // The word agrees with the size: "1 octet reçu", "336 octets reçus".
        const int count = received > INT_MAX ? INT_MAX : int(received);
        return QCoreApplication::translate("DownloadProgress", "%1 received", nullptr, count)
            .arg(LocaleText::current().bytes(received));
    }
    return QCoreApplication::translate("DownloadProgress", "%1 of %2")
        .arg(LocaleText::current().bytes(received), LocaleText::current().bytes(total));
}

QString DownloadProgress::tipLine() const
{
    const int share = percent();
    if (share < 0)
        return QCoreApplication::translate("DownloadProgress", "Downloading %1: %2")
            .arg(file, bytesText());
    return QCoreApplication::translate("DownloadProgress", "Downloading %1: %2, %3")
        .arg(file, LocaleText::current().percent(share), bytesText());
}
