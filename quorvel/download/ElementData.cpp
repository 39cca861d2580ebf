#include "ElementData.h"

#include "TextLines.h"

namespace {
constexpr qsizetype ElementLineLength = 69;

bool isElementLine(QByteArrayView line, char number)
{
    return line.size() >= ElementLineLength && line[0] == number && line[1] == ' ';
}
} // namespace

bool isElementData(QByteArrayView body)
{
    if (body.isEmpty())
        return true;
    // Lines end at CR LF, a lone CR or a lone LF; the first set decides, so most bodies are
    // settled within their first few lines.
    QByteArrayView previous;
    qsizetype start = 0;
    while (start < body.size()) {
        qsizetype end = start;
        while (end < body.size() && body[end] != '\r' && body[end] != '\n')
            ++end;
        const QByteArrayView line = body.sliced(start, end - start);
        if (isElementLine(previous, '1') && isElementLine(line, '2'))
            return true;
        previous = line;
        if (end < body.size() && body[end] == '\r' && end + 1 < body.size() &&
            body[end + 1] == '\n')
            ++end;
        start = end + 1;
    }
    return false;
}

qsizetype countElementSets(QByteArrayView body)
{
    qsizetype sets = 0;
    QByteArrayView previous;
    for (const QByteArrayView line : TextLines::splitBytes(body)) {
        if (isElementLine(previous, '1') && isElementLine(line, '2'))
            ++sets;
        previous = line;
    }
    return sets;
}
