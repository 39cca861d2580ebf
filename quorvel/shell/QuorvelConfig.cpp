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
