#include "NativeSettingsStore.h"

#include <QRegularExpression>
#include <QSettings>
#include <QtEndian>

std::optional<RegistryData> NativeSettingsStore::queryValue(const QString& keyPath,
                                                            const QString& valueName) const
{
    QStringList parts =
        keyPath.split(QRegularExpression(QStringLiteral("[\\\\/]")), Qt::SkipEmptyParts);
    if (!parts.isEmpty() &&
        parts.first().compare(QLatin1String("Software"), Qt::CaseInsensitive) == 0)
        parts.removeFirst();
    if (parts.size() < 2)
        return std::nullopt;
    const QString organisation = parts.takeFirst();
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, organisation,
                       parts.join(QLatin1Char('/')));
    if (settings.status() != QSettings::NoError || !settings.contains(valueName))
        return std::nullopt;

    const QVariant value = settings.value(valueName);
    RegistryData data;
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong: {
        data.type = RegistryData::NumberType;
        data.bytes.resize(4);
        qToLittleEndian(static_cast<quint32>(value.toULongLong()), data.bytes.data());
        break;
    }
    case QMetaType::QByteArray:
        data.type = RegistryData::BinaryType;
        data.bytes = value.toByteArray();
        break;
    case QMetaType::QStringList:
        // An unquoted comma in the file splits the text; put it back together.
        data.type = RegistryData::StringType;
        data.bytes = value.toStringList().join(QLatin1String(", ")).toUtf8();
        data.bytes.append('\0');
        break;
    default:
        // A string value arrives with its terminating zero, as the registry gives it.
        data.type = RegistryData::StringType;
        data.bytes = value.toString().toUtf8();
        data.bytes.append('\0');
        break;
    }
    return data;
}
