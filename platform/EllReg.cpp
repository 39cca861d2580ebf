/*
 * Reads a value from the settings store and renders it as text by its registry type. Any other
 * root, a missing value, or one over MaxValueBytes reads as NotFound.
 */
#include "EllReg.h"

#include "TextLines.h"

#include <QtEndian>

namespace EllReg {

QString FormatRegistryValue(quint32 type, const QByteArray& bytes)
{
    if (type == RegistryData::NumberType) {
        QByteArray four = bytes.left(4);
        // Short number data is padded with zeros to four bytes, so the bytes 05 00 read as 5 and
        // show as "005".
        while (four.size() < 4)
            four.append('\0');
        const quint32 number = qFromLittleEndian<quint32>(four.constData());
        return QStringLiteral("%1").arg(number, 3, 10, QLatin1Char('0'));
    }
    if (type == RegistryData::BinaryType)
        return QString::fromLatin1(bytes.toHex().toUpper());
    // Empty data is decoded as it is, since chopping a byte from an empty array is not allowed.
    return TextLines::decodeLine(QByteArrayView(bytes).chopped(bytes.isEmpty() ? 0 : 1));
}

QString ReadRegistryValue(const SettingsStore& store, RootKey root, const QString& keyPath,
                          const QString& valueName)
{
    if (root != RootKey::CurrentUser)
        return NotFound;
    const std::optional<RegistryData> data = store.queryValue(keyPath, valueName);
    if (!data || data->bytes.size() > MaxValueBytes)
        return NotFound;
    return FormatRegistryValue(data->type, data->bytes);
}

QString ReadInstallFolder(const SettingsStore& store)
{
    return ReadRegistryValue(store, RootKey::CurrentUser, SkyChartKey, InstallDirValue);
}

} // namespace EllReg
