#include "QuorvelConfig.h"

#include <QFileInfo>
#include <QSettings>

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
        ini.value(QStringLiteral("ConnectTimeoutSeconds"), config.connectTimeoutSeconds).toInt();
    config.stallTimeoutSeconds =
        ini.value(QStringLiteral("StallTimeoutSeconds"), config.stallTimeoutSeconds).toInt();
    ini.endGroup();
    return config;
}

HttpLimits QuorvelConfig::httpLimits() const
{
    HttpLimits limits;
    if (connectTimeoutSeconds > 0)
        limits.connectTimeoutMs = connectTimeoutSeconds * 1000;
    if (stallTimeoutSeconds > 0)
        limits.stallTimeoutMs = stallTimeoutSeconds * 1000;
    return limits;
}
