#include "NativeSettingsStore.h"

#include "IniFile.h"

#include <QRegularExpression>
#include <QSettings>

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
    // QSettings only names the file: its own reading would decode binary Qt types, trusting
    // lengths that a damaged file may make enormous.
    const QString fileName = QSettings(QSettings::NativeFormat, QSettings::UserScope, organisation,
                                       parts.join(QLatin1Char('/')))
                                 .fileName();
    IniFile::Status status = IniFile::Status::Read;
    const IniFile settings = IniFile::read(fileName, &status);
    if (status != IniFile::Status::Read)
        return std::nullopt;

    RegistryData data;
    if (const std::optional<QByteArray> bytes = settings.bytes(valueName)) {
        data.type = RegistryData::BinaryType;
        data.bytes = *bytes;
        return data;
    }
    // The file keeps text only, a number as its digits; a value of another Qt type is not read.
    const std::optional<QString> text = settings.text(valueName);
    if (!text)
        return std::nullopt;
    // A string value arrives with its terminating zero, as the registry gives it.
    data.type = RegistryData::StringType;
    data.bytes = text->toUtf8();
    data.bytes.append('\0');
    return data;
}
