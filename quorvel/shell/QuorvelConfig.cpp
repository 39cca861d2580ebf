#include "QuorvelConfig.h"

#include <QFileInfo>
#include <QSettings>
#include <algorithm>
#include <limits>

namespace {
// A number of seconds as written, however large; not a number reads as 0.
int secondsSetting(const QSettings& ini, const QString& key, int fallback)
{
    const qint64 seconds = ini.value(key, fallback).toLongLong();
    return static_cast<int>(std::clamp<qint64>(seconds, std::numeric_limits<int>::min(),
                                               std::numeric_limits<int>::max()));
}

// Seconds as the milliseconds a timer takes: the longest a timer can wait, about 24 days, for
// any more.
int milliseconds(int seconds)
{
    constexpr int Most = std::numeric_limits<int>::max() / 1000;
    return std::min(seconds, Most) * 1000;
}
} // namespace

QuorvelConfig QuorvelConfig::load(const QString& iniPath)
{
    QuorvelConfig config;
    if (!QFileInfo::exists(iniPath))
        return config;
    QSettings ini(iniPath, QSettings::IniFormat);
    ini.beginGroup(QStringLiteral("download"));
    config.categoryAddress =
        ini.value(QStringLiteral("CategoryAddress"), config.categoryAddress).toString();
    config.combinedAddress =
        ini.value(QStringLiteral("CombinedAddress"), config.combinedAddress).toString();
    config.connectTimeoutSeconds =
        secondsSetting(ini, QStringLiteral("ConnectTimeoutSeconds"), config.connectTimeoutSeconds);
    config.stallTimeoutSeconds =
        secondsSetting(ini, QStringLiteral("StallTimeoutSeconds"), config.stallTimeoutSeconds);
    config.fileTimeoutSeconds =
        secondsSetting(ini, QStringLiteral("FileTimeoutSeconds"), config.fileTimeoutSeconds);
    ini.endGroup();
    ini.beginGroup(QStringLiteral("pages"));
    config.skyChartHome = ini.value(QStringLiteral("SkyChartHome"), config.skyChartHome).toString();
    config.catalogueHome =
        ini.value(QStringLiteral("CatalogueHome"), config.catalogueHome).toString();
    config.personalTlePage =
        ini.value(QStringLiteral("PersonalTlePage"), config.personalTlePage).toString();
    config.onlineSatInfo =
        ini.value(QStringLiteral("OnlineSatInfo"), config.onlineSatInfo).toString();
    ini.endGroup();
    config.browser = ini.value(QStringLiteral("programs/Browser"), config.browser).toString();
    return config;
}

HttpLimits QuorvelConfig::httpLimits() const
{
    HttpLimits limits;
    if (connectTimeoutSeconds > 0)
        limits.connectTimeoutMs = milliseconds(connectTimeoutSeconds);
    if (stallTimeoutSeconds > 0)
        limits.stallTimeoutMs = milliseconds(stallTimeoutSeconds);
    if (fileTimeoutSeconds > 0)
        limits.answerTimeoutMs = milliseconds(fileTimeoutSeconds);
    return limits;
}
