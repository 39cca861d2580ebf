#pragma once

#include <QString>

class QPlainTextEdit;

namespace ostrel {

// Record text crosses the text boxes here. The database ends every line in CR LF; a Qt text box
// ends its paragraphs with U+2029 and a line broken with Shift+Enter with U+2028. The box's raw
// text is read, since its plain text would also turn no-break spaces into spaces.
class TextBoxText
{
public:
    // Shows text whose lines end in CR LF, a lone CR or a lone LF.
    static void fill(QPlainTextEdit* box, const QString& text);
    // The box's text with every line ending in CR LF.
    static QString textOf(const QPlainTextEdit* box);
};

} // namespace ostrel
