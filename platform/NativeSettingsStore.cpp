#include "NativeSettingsStore.h"

#include <QFile>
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
        // An unquoted comma in the file makes a list of the text: hand over the text itself.
        data.type = RegistryData::StringType;
        data.bytes = writtenText(settings.fileName(), valueName)
                         .value_or(value.toStringList().join(QLatin1Char(',')))
                         .toUtf8();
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

std::optional<QString> NativeSettingsStore::writtenText(const QString& fileName,
                                                        const QString& name)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return std::nullopt;
    bool topLevel = true;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            topLevel = line == QLatin1String("[General]");
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (topLevel && equals > 0 && line.left(equals).trimmed() == name)
            return line.mid(equals + 1).trimmed();
    }
    return std::nullopt;
}
