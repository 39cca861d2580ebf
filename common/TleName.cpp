#include "TleName.h"

#include <QString>
#include <algorithm>

namespace {
// Letters and signs that are no letter with a combining accent, and so keep no part of
// themselves in the decomposed form, but that have a plain ASCII form readers know.
struct AsciiForm
{
    char16_t character;
    const char* ascii;
};
constexpr AsciiForm AsciiForms[] = {
    {u'\u00C6', "AE"}, {u'\u00D0', "D"},  {u'\u00D7', "x"},  {u'\u00D8', "O"},  {u'\u00DE', "TH"},
    {u'\u00DF', "ss"}, {u'\u00E6', "ae"}, {u'\u00F0', "d"},  {u'\u00F8', "o"},  {u'\u00FE', "th"},
    {u'\u0110', "D"},  {u'\u0111', "d"},  {u'\u0126', "H"},  {u'\u0127', "h"},  {u'\u0131', "i"},
    {u'\u0141', "L"},  {u'\u0142', "l"},  {u'\u0152', "OE"}, {u'\u0153', "oe"}, {u'\u2010', "-"},
    {u'\u2011', "-"},  {u'\u2012', "-"},  {u'\u2013', "-"},  {u'\u2014', "-"},  {u'\u2018', "'"},
    {u'\u2019', "'"},  {u'\u201C', "\""}, {u'\u201D', "\""}, {u'\u2212', "-"},
};

bool isPrintableAscii(char byte)
{
    return byte >= 0x20 && byte < 0x7F;
}

QByteArray asciiFormOf(QByteArrayView sentUtf8)
{
    QByteArray ascii;
    const QString decomposed = QString::fromUtf8(sentUtf8).normalized(QString::NormalizationForm_D);
    for (const QChar c : decomposed) {
        if (c.unicode() < 0x80) {
            // A line break in a name would make a line of its own.
            ascii += isPrintableAscii(char(c.unicode())) ? char(c.unicode()) : ' ';
        } else if (c.isSpace()) {
            ascii += ' ';
        } else {
            const auto* form =
                std::find_if(std::begin(AsciiForms), std::end(AsciiForms),
                             [c](const AsciiForm& f) { return f.character == c.unicode(); });
            // Accents (combining marks) and letters of other scripts are dropped.
            if (form != std::end(AsciiForms))
                ascii += form->ascii;
        }
    }
    return ascii.trimmed();
}
} // namespace

bool TleName::isWrittenAsSent(QByteArrayView sent)
{
    bool blank = true;
    for (const char byte : sent) {
        if (!isPrintableAscii(byte))
            return false;
        blank = blank && byte == ' ';
    }
    return sent.size() <= Columns && !blank;
}

QByteArray TleName::of(QByteArrayView sentUtf8, QByteArrayView designator)
{
    const bool ascii = std::all_of(sentUtf8.begin(), sentUtf8.end(), isPrintableAscii);
    QByteArray name = ascii ? sentUtf8.toByteArray() : asciiFormOf(sentUtf8);
    if (name.trimmed().isEmpty() && !designator.isEmpty())
        name = designator.toByteArray();
    name.truncate(Columns);
    return name;
}
