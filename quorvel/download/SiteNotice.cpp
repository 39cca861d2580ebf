#include "SiteNotice.h"

#include <QRegularExpression>
#include <QTimeZone>

std::optional<SiteNotice> SiteNotice::of(int status, const QByteArray& text)
{
    if (status != 403)
        return std::nullopt;
    static const QRegularExpression space(QStringLiteral("\\s+"));
    const QString words = QString::fromUtf8(text).replace(space, QStringLiteral(" ")).trimmed();
    static const QRegularExpression notice(
        QStringLiteral("has not updated since your last successful download of GROUP=\\S+ at "
                       "(\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d) UTC"));
    const QRegularExpressionMatch match = notice.match(words);
    if (!match.hasMatch())
        return std::nullopt;
    QDateTime lastDownload =
        QDateTime::fromString(match.captured(1), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (!lastDownload.isValid())
        return std::nullopt;
    lastDownload.setTimeZone(QTimeZone::utc());
    return SiteNotice{words, lastDownload};
}
