/*
 * Recognises the site's refusal of a repeat: only a 403 whose text, with each run of whitespace
 * made one space, contains the fixed sentence through GROUP= and a value.
 */
#include "SiteNotice.h"

#include <QRegularExpression>

std::optional<SiteNotice> SiteNotice::of(int status, const QByteArray& text)
{
    if (status != 403)
        return std::nullopt;
    static const QRegularExpression space(QStringLiteral("\\s+"));
    // Collapsing the whitespace first lets the sentence match across line breaks.
    const QString words = QString::fromUtf8(text).replace(space, QStringLiteral(" ")).trimmed();
    static const QRegularExpression notice(
        QStringLiteral("has not updated since your last successful download of GROUP=\\S+ at "));
    if (!notice.match(words).hasMatch())
        return std::nullopt;
    return SiteNotice{words};
}
