/*
 * Turns Qt's reachability reading into yes, no or unknown, after trying once, at construction, to
 * load a backend that can report reachability.
 */
#include "QtNetworkStatus.h"

#include <QNetworkInformation>

QtNetworkStatus::QtNetworkStatus()
    : loaded_(
          QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability))
{}

std::optional<bool> QtNetworkStatus::reachable() const
{
    const QNetworkInformation* information = QNetworkInformation::instance();
    // Unknown when no backend loaded or no instance exists.
    if (!loaded_ || !information)
        return std::nullopt;
    switch (information->reachability()) {
    case QNetworkInformation::Reachability::Online:
        return true;
    case QNetworkInformation::Reachability::Disconnected:
    case QNetworkInformation::Reachability::Local:
    // Local and Site both mean the network does not reach the internet, so they count as
    // unreachable.
    case QNetworkInformation::Reachability::Site:
        return false;
    case QNetworkInformation::Reachability::Unknown:
        break;
    }
    return std::nullopt;
}
