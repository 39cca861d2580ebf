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

private:
    // The text after "name=" in the top-level section of the settings file, as written.
    static std::optional<QString> writtenText(const QString& fileName, const QString& name);
};
