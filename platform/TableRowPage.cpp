#include "TableRowPage.h"

namespace {
QList<QByteArray> linesOf(const QByteArray& page)
{
    QList<QByteArray> lines = page.split('\n');
    for (QByteArray& line : lines) {
        if (line.endsWith('\r'))
            line.chop(1);
    }
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// The content of a row's one cell; empty for a line that is not such a row.
std::optional<QByteArray> cellOf(const QByteArray& line)
{
    const QByteArray lower = line.toLower();
    if (!lower.startsWith("<tr") || !lower.endsWith("</td></tr>"))
        return std::nullopt;
    const qsizetype cell = lower.indexOf("<td");
    const qsizetype contentStart = cell < 0 ? -1 : lower.indexOf('>', cell);
    const qsizetype contentEnd = lower.size() - qsizetype(sizeof("</td></tr>") - 1);
    if (contentStart < 0 || contentStart >= contentEnd || lower.indexOf("<td", contentStart) >= 0)
        return std::nullopt;
    return line.mid(contentStart + 1, contentEnd - contentStart - 1);
}
} // namespace

std::optional<TableRowPage> TableRowPage::split(const QByteArray& page)
{
    const QList<QByteArray> lines = linesOf(page);
    TableRowPage split;
    qsizetype line = 0;
    for (; line < lines.size(); ++line) {
        const qsizetype table = lines[line].toLower().lastIndexOf("<table");
        if (table >= 0 && lines[line].endsWith('>')) {
            split.head_ += lines[line].left(table);
            split.tableTag_ = lines[line].mid(table);
            break;
        }
        split.head_ += lines[line] + "\r\n";
    }
    for (++line; line < lines.size(); ++line) {
        const std::optional<QByteArray> cell = cellOf(lines[line]);
        if (!cell)
            break;
        if (split.cells_.isEmpty())
            split.firstRow_ = lines[line];
        split.cells_.append(*cell);
    }
    // Anything after the rows but the table's end would be lost by showing the rows alone.
    if (split.cells_.isEmpty() || line != lines.size() - 1 ||
        !lines[line].toLower().startsWith("</table>"))
        return std::nullopt;
    return split;
}

QByteArray TableRowPage::emptyPage() const
{
    return head_ + "</body></html>";
}

QByteArray TableRowPage::cellPage(int row) const
{
    return head_ + cells_.at(row) + "</body></html>";
}

QByteArray TableRowPage::twoRowPage() const
{
    return head_ + tableTag_ + firstRow_ + firstRow_ + "</table></body></html>";
}
