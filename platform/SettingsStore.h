#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// A stored value as the registry hands it over: its type code and its raw bytes.
struct RegistryData
{
    static constexpr quint32 StringType = 1;
    static constexpr quint32 BinaryType = 3;
    static constexpr quint32 NumberType = 4;

    quint32 type = StringType;
    QByteArray bytes;
};

// The current user's settings store that stands in for the registry: read only.
class SettingsStore
{
public:
    virtual ~SettingsStore() = default;
    // The value under a key path such as "Software\Astro_PC\Ciel"; nothing when it is missing
    // or cannot be read.
    virtual std::optional<RegistryData> queryValue(const QString& keyPath,
                                                   const QString& valueName) const = 0;
};
