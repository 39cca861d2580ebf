/*
 * Reads quorvel.ini into a QuorvelConfig that starts from its defaults. Each key that is present
 * overwrites its field and each absent key leaves the default. Settings that would break a
 * download are reported in `problems` and replaced by the default rather than failing the load.
 * httpLimits turns the second counts into the millisecond limits the HTTP client takes.
 */
#include "QuorvelConfig.h"

#include "IniFile.h"

#include <algorithm>
#include <limits>

namespace {
// A number of seconds as written, however large; not a number reads as 0.
int secondsSetting(const IniFile& ini, const QString& key, int fallback)
{
    const std::optional<QString> written = ini.text(key);
    // A key that is present but holds no number reads as 0, and httpLimits then leaves that limit
    // at its own default.
    const qint64 seconds = written ? written->trimmed().toLongLong() : fallback;
    // Clamped before narrowing, so "9999999999" becomes the largest int instead of wrapping round.
    return static_cast<int>(std::clamp<qint64>(seconds, std::numeric_limits<int>::min(),
                                               std::numeric_limits<int>::max()));
}

// Seconds as the milliseconds a timer takes: the longest a timer can wait, about 24 days, for
// any more.
int milliseconds(int seconds)
{
    // 2147483 seconds; larger counts, such as 3000000, are cut to it and give 2147483000 ms, so
    // the product never overflows.
    constexpr int Most = std::numeric_limits<int>::max() / 1000;
    return std::min(seconds, Most) * 1000;
}

// A setting that is on or off: "false", "no", "off" and "0" turn it off, "true", "yes", "on"
// and "1" on, in any case; anything else keeps the default.
bool switchSetting(const IniFile& ini, const QString& key, bool fallback)
{
    // A missing key reads as empty, matches neither list and so keeps `fallback`.
    const QString written = ini.text(key).value_or(QString()).trimmed().toLower();
    if (written == QLatin1String("false") || written == QLatin1String("no") ||
        written == QLatin1String("off") || written == QLatin1String("0"))
        return false;
    if (written == QLatin1String("true") || written == QLatin1String("yes") ||
        written == QLatin1String("on") || written == QLatin1String("1"))
        return true;
    return fallback;
}
} // namespace

QuorvelConfig QuorvelConfig::load(const QString& iniPath)
{
    QuorvelConfig config;
    const IniFile ini = IniFile::read(iniPath);
    const auto text = [&ini](const QString& key, QString& setting) {
        // A key that is not in the file leaves the field at whatever value it already holds.
        setting = ini.text(key).value_or(setting);
    };
    // Copied before the file's value overwrites it, so a rejected address can be put back and
    // named in the message.
    const QString defaultCategoryAddress = config.categoryAddress;
    text(QStringLiteral("download/CategoryAddress"), config.categoryAddress);
    // An address that names no category would save one answer as every category file.
    if (!config.categoryAddress.contains(QLatin1String("{category}")) &&
        !config.categoryAddress.contains(QLatin1String("{file}"))) {
        // The default is used and the fault reported instead of failing, so the program still
        // runs; the message also goes into the log.
        config.problems << QStringLiteral("The setting CategoryAddress in %1 (\"%2\") names "
                                          "neither {category} nor {file}, so every category "
                                          "would be saved from the same answer; the default "
                                          "address %3 is used instead.")
                               .arg(iniPath, config.categoryAddress, defaultCategoryAddress);
        config.categoryAddress = defaultCategoryAddress;
    }
    text(QStringLiteral("download/CombinedAddress"), config.combinedAddress);
    config.connectTimeoutSeconds = secondsSetting(
        ini, QStringLiteral("download/ConnectTimeoutSeconds"), config.connectTimeoutSeconds);
    config.stallTimeoutSeconds = secondsSetting(ini, QStringLiteral("download/StallTimeoutSeconds"),
                                                config.stallTimeoutSeconds);
    config.fileTimeoutSeconds = secondsSetting(ini, QStringLiteral("download/FileTimeoutSeconds"),
                                               config.fileTimeoutSeconds);
    if (const std::optional<QString> numbers =
            ini.text(QStringLiteral("download/SixDigitNumbers"))) {
        // Only "leave-out", in any case, changes the setting; "letter" keeps the default without a
        // word, and any other text keeps the default and is reported.
        if (numbers->trimmed().compare(QLatin1String("leave-out"), Qt::CaseInsensitive) == 0)
            config.sixDigitNumbers = TleWriter::SixDigitNumbers::LeaveOut;
        else if (numbers->trimmed().compare(QLatin1String("letter"), Qt::CaseInsensitive) != 0)
            config.problems << QStringLiteral("The setting SixDigitNumbers in %1 (\"%2\") is "
                                              "neither letter nor leave-out; letter is used.")
                                   .arg(iniPath, *numbers);
    }
    text(QStringLiteral("pages/SkyChartHome"), config.skyChartHome);
    text(QStringLiteral("pages/CatalogueHome"), config.catalogueHome);
    text(QStringLiteral("pages/PersonalTlePage"), config.personalTlePage);
    text(QStringLiteral("pages/OnlineSatInfo"), config.onlineSatInfo);
    text(QStringLiteral("programs/Browser"), config.browser);
    config.followDownloads =
        switchSetting(ini, QStringLiteral("lists/FollowDownloads"), config.followDownloads);
    return config;
}
HttpLimits QuorvelConfig::httpLimits() const
{
    HttpLimits limits;
    // A limit of zero or less, as written or as left by a non-number, leaves HttpLimits' own value
    // in place.
    if (connectTimeoutSeconds > 0)
        limits.connectTimeoutMs = milliseconds(connectTimeoutSeconds);
    if (stallTimeoutSeconds > 0)
        limits.stallTimeoutMs = milliseconds(stallTimeoutSeconds);
    if (fileTimeoutSeconds > 0)
        limits.answerTimeoutMs = milliseconds(fileTimeoutSeconds);
    return limits;
}
