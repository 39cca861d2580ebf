#pragma once

#include "SettingsStore.h"

// Qt's native settings store: key path "Software\<organisation>\<application>" maps onto the
// organisation and application of QSettings (on Linux
// $XDG_CONFIG_HOME/<organisation>/<application>.conf).
class NativeSettingsStore : public SettingsStore
{
public:
    std::optional<RegistryData> queryValue(const QString& keyPath,
                                           const QString& valueName) const override;
};
