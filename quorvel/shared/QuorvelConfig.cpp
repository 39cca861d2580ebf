#include "QuorvelConfig.h"

#include "IniFile.h"

#include <QRegularExpression>
#include <QStandardPaths>
#include <QUrl>
#include <limits>

namespace {
// The longest a timer can wait, about 24 days, in seconds.
constexpr qint64 MostSeconds = std::numeric_limits<int>::max() / 1000;

// The address a refused one leaves in use, as a message names it: the default, or the one the
// program folder's file set.
QString addressInUse(const QString& setting, const QString& defaultAddress)
{
    return (setting == defaultAddress ? QStringLiteral("the default address ")
                                      : QStringLiteral("the address ")) +
           setting;
}

// Reads the settings of one file, noting each value that cannot be used with the value used
// instead, so the user learns what the file does not do.
class SettingsReader
{
public:
    SettingsReader(const IniFile& ini, const QString& path, QStringList& problems)
        : ini_(ini), path_(path), problems_(problems)
    {}

    // `key` as "section/Name"; the setting as the file writes it, if it does.
    std::optional<QString> written(const QString& key) const { return ini_.text(key); }

    void refuse(const QString& key, const QString& value, const QString& why,
                const QString& used) const
    {
        problems_ << QStringLiteral("The setting %1 in %2 (\"%3\") %4; %5 is used instead.")
                         .arg(key.section(QLatin1Char('/'), 1), path_, value, why, used);
    }

    void text(const QString& key, QString& setting) const
    {
        setting = written(key).value_or(setting);
    }

    // An address that quorvel can fetch: http or https.
    void address(const QString& key, QString& setting, const QString& defaultAddress) const
    {
        const std::optional<QString> value = written(key);
        if (!value)
            return;
        const QString scheme = QUrl(value->trimmed()).scheme();
        if (scheme != QLatin1String("http") && scheme != QLatin1String("https")) {
            refuse(key, *value, QStringLiteral("is not an http or https address"),
                   addressInUse(setting, defaultAddress));
            return;
        }
        setting = value->trimmed();
    }

    // A whole number of seconds above 0; one longer than a timer can wait gets the longest.
    void seconds(const QString& key, int& setting) const
    {
        const std::optional<QString> value = written(key);
        if (!value)
            return;
        bool isNumber = false;
        const qint64 seconds = value->trimmed().toLongLong(&isNumber);
        if (!isNumber || seconds <= 0) {
            refuse(key, *value, QStringLiteral("is not a whole number of seconds above 0"),
                   QString::number(setting));
            return;
        }
        if (seconds > MostSeconds) {
            refuse(key, *value, QStringLiteral("is longer than quorvel can wait"),
                   QString::number(MostSeconds));
            setting = int(MostSeconds);
            return;
        }
        setting = int(seconds);
    }

    // On or off: "false", "no", "off" and "0" turn it off, "true", "yes", "on" and "1" on, in
    // any case.
    void onOff(const QString& key, bool& setting) const
    {
        const std::optional<QString> value = written(key);
        if (!value)
            return;
        const QString word = value->trimmed().toLower();
        for (const char* off : {"false", "no", "off", "0"}) {
            if (word == QLatin1String(off)) {
                setting = false;
                return;
            }
        }
        for (const char* on : {"true", "yes", "on", "1"}) {
            if (word == QLatin1String(on)) {
                setting = true;
                return;
            }
        }
        refuse(key, *value, QStringLiteral("is neither true nor false"),
               setting ? QStringLiteral("true") : QStringLiteral("false"));
    }

private:
    const IniFile& ini_;
    const QString& path_;
    QStringList& problems_;
};
} // namespace

QuorvelConfig QuorvelConfig::load(const QString& programIni, const QString& userIni)
{
    QuorvelConfig config;
    config.userFile = userIni;
    const bool programFileRead = config.apply(programIni, QString());
    // The user's own file goes over the program folder's, which a package's user cannot write.
    if (!userIni.isEmpty())
        config.apply(userIni, programFileRead ? programIni : QString());
    return config;
}

QString QuorvelConfig::userPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QLatin1String("/quorvel/quorvel.ini");
}

bool QuorvelConfig::apply(const QString& iniPath, const QString& underlyingFile)
{
    IniFile::Status status = IniFile::Status::Read;
    // People write this file by hand: names in any case, and whatever their editor saves.
    const IniFile ini = IniFile::read(iniPath, &status, IniFile::Names::AnyCase);
    if (status != IniFile::Status::Read && status != IniFile::Status::Missing)
        problems << (underlyingFile.isEmpty()
                         ? QStringLiteral("The settings file %1 %2, so it was not read; every "
                                          "setting has its default.")
                               .arg(iniPath, IniFile::whyNotRead(status))
                         : QStringLiteral("The settings file %1 %2, so it was not read; the "
                                          "settings of %3 are used.")
                               .arg(iniPath, IniFile::whyNotRead(status), underlyingFile));
    if (status != IniFile::Status::Read)
        return false;
    const SettingsReader read(ini, iniPath, problems);

    const QString categoryKey = QStringLiteral("download/CategoryAddress");
    const std::optional<QString> writtenCategoryAddress = read.written(categoryKey);
    // An address that names no category would save one answer as every category file.
    if (writtenCategoryAddress && !writtenCategoryAddress->contains(QLatin1String("{category}")) &&
        !writtenCategoryAddress->contains(QLatin1String("{file}")))
        read.refuse(categoryKey, *writtenCategoryAddress,
                    QStringLiteral("names neither {category} nor {file}, so every category "
                                   "would be saved from the same answer"),
                    addressInUse(categoryAddress, QuorvelConfig().categoryAddress));
    else
        read.address(categoryKey, categoryAddress, QuorvelConfig().categoryAddress);
    read.address(QStringLiteral("download/CombinedAddress"), combinedAddress,
                 QuorvelConfig().combinedAddress);
    read.seconds(QStringLiteral("download/ConnectTimeoutSeconds"), connectTimeoutSeconds);
    read.seconds(QStringLiteral("download/StallTimeoutSeconds"), stallTimeoutSeconds);
    read.seconds(QStringLiteral("download/FileTimeoutSeconds"), fileTimeoutSeconds);
    const QString numbersKey = QStringLiteral("download/SixDigitNumbers");
    if (const std::optional<QString> numbers = read.written(numbersKey)) {
        if (numbers->trimmed().compare(QLatin1String("leave-out"), Qt::CaseInsensitive) == 0)
            sixDigitNumbers = TleWriter::SixDigitNumbers::LeaveOut;
        else if (numbers->trimmed().compare(QLatin1String("letter"), Qt::CaseInsensitive) == 0)
            sixDigitNumbers = TleWriter::SixDigitNumbers::Letter;
        else
            read.refuse(numbersKey, *numbers, QStringLiteral("is neither letter nor leave-out"),
                        sixDigitNumbers == TleWriter::SixDigitNumbers::Letter
                            ? QStringLiteral("letter")
                            : QStringLiteral("leave-out"));
    }
    read.text(QStringLiteral("pages/SkyChartHome"), skyChartHome);
    read.text(QStringLiteral("pages/CatalogueHome"), catalogueHome);
    read.text(QStringLiteral("pages/PersonalTlePage"), personalTlePage);
    read.text(QStringLiteral("pages/OnlineSatInfo"), onlineSatInfo);
    read.text(QStringLiteral("programs/Browser"), browser);
    read.onOff(QStringLiteral("lists/FollowDownloads"), followDownloads);
    if (const std::optional<QString> categories =
            read.written(QStringLiteral("daily/Categories"))) {
        static const QRegularExpression separators(QStringLiteral("[\\s,;]+"));
        dailyCategories = categories->split(separators, Qt::SkipEmptyParts);
    }
    read.onOff(QStringLiteral("daily/Combined"), dailyCombined);
    read.text(QStringLiteral("daily/Folder"), dailyFolder);
    dailyFolder = dailyFolder.trimmed();
    read.text(QStringLiteral("daily/Extension"), dailyExtension);
    dailyExtension = dailyExtension.trimmed().toLower();
    return true;
}

HttpLimits QuorvelConfig::httpLimits() const
{
    HttpLimits limits;
    limits.connectTimeoutMs = connectTimeoutSeconds * 1000;
    limits.stallTimeoutMs = stallTimeoutSeconds * 1000;
    limits.answerTimeoutMs = fileTimeoutSeconds * 1000;
    return limits;
}
