/*
 * Moves record text into and out of a plain-text box, turning CR LF or a lone CR into LF on the
 * way in and each paragraph or line separator into CR LF on the way out.
 */
#include "TextBoxText.h"

#include <QPlainTextEdit>
#include <QTextDocument>

namespace ostrel {

void TextBoxText::fill(QPlainTextEdit* box, const QString& text)
{
    QString shown = text;
    // CR LF goes first, so that the next step does not turn its CR into a second line break.
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    box->setPlainText(shown);
}

QString TextBoxText::textOf(const QPlainTextEdit* box)
{
    const QString raw = box->document()->toRawText();
    QString text;
    text.reserve(raw.size() + raw.size() / 16);
    for (const QChar c : raw) {
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator)
            text += QLatin1String("\r\n");
        else
            text += c;
    }
    return text;
}

} // namespace ostrel
