#pragma once

#include "SettingsStore.h"

#include <QString>

// Reading the sky-chart program's settings. Never fails towards its caller: anything missing or
// unreadable gives exactly "Not Found".
namespace EllReg {

enum class RootKey
{
    CurrentUser
};

inline const QString NotFound = QStringLiteral("Not Found");
inline const QString SkyChartKey = QStringLiteral("Software\\Astro_PC\\Ciel");
inline const QString InstallDirValue = QStringLiteral("Install_Dir");

// Values over this many bytes do not fit the receive buffer and read as "Not Found".
constexpr int MaxValueBytes = 2048;

// The text of a value by its type: a 32-bit number in decimal with at least three digits,
// binary as upper-case hex pairs, anything else as text without its last byte (a string's
// terminating zero).
QString FormatRegistryValue(quint32 type, const QByteArray& bytes);

QString ReadRegistryValue(const SettingsStore& store, RootKey root, const QString& keyPath,
                          const QString& valueName);

// The sky-chart program's install folder, or "Not Found".
QString ReadInstallFolder(const SettingsStore& store);

} // namespace EllReg
