#include "TableRowPage.h"

namespace {
// The page's lines without their line ends; views into the page, which outlives them.
QList<QByteArrayView> linesOf(const QByteArray& page)
{
    QList<QByteArrayView> lines;
    for (qsizetype start = 0; start < page.size();) {
        qsizetype end = page.indexOf('\n', start);
        if (end < 0)
            end = page.size();
        QByteArrayView line(page.constData() + start, end - start);
        if (line.endsWith('\r'))
            line.chop(1);
        lines.append(line);
        start = end + 1;
    }
    return lines;
}

bool startsWithTag(QByteArrayView text, QByteArrayView tag)
{
    return text.size() >= tag.size() &&
           text.first(tag.size()).compare(tag, Qt::CaseInsensitive) == 0;
}

// Where tag first stands in text at or after from, in any case; -1 where it does not.
qsizetype indexOfTag(QByteArrayView text, QByteArrayView tag, qsizetype from = 0)
{
    for (qsizetype at = text.indexOf('<', from); at >= 0; at = text.indexOf('<', at + 1)) {
        if (startsWithTag(text.sliced(at), tag))
            return at;
    }
    return -1;
}

qsizetype lastIndexOfTag(QByteArrayView text, QByteArrayView tag)
{
    for (qsizetype at = text.lastIndexOf('<'); at >= 0;
         at = at > 0 ? text.lastIndexOf('<', at - 1) : -1) {
        if (startsWithTag(text.sliced(at), tag))
            return at;
    }
    return -1;
}

// The content of a row's one cell; empty for a line that is not such a row. Rows are compared
// without making lower-case copies: a page of thousands of rows is taken apart while the user
// waits.
std::optional<QByteArrayView> cellOf(QByteArrayView line)
{
    constexpr QByteArrayView RowEnd("</td></tr>");
    if (!startsWithTag(line, "<tr") || line.size() < RowEnd.size() ||
        line.last(RowEnd.size()).compare(RowEnd, Qt::CaseInsensitive) != 0)
        return std::nullopt;
    const qsizetype cell = indexOfTag(line, "<td");
    const qsizetype contentStart = cell < 0 ? -1 : line.indexOf('>', cell);
    const qsizetype contentEnd = line.size() - RowEnd.size();
    if (contentStart < 0 || contentStart >= contentEnd ||
        indexOfTag(line, "<td", contentStart) >= 0)
        return std::nullopt;
    return line.sliced(contentStart + 1, contentEnd - contentStart - 1);
}
} // namespace

std::optional<TableRowPage> TableRowPage::split(const QByteArray& page)
{
    const QList<QByteArrayView> lines = linesOf(page);
    TableRowPage split;
    qsizetype line = 0;
    for (; line < lines.size(); ++line) {
        const qsizetype table = lastIndexOfTag(lines[line], "<table");
        if (table >= 0 && lines[line].endsWith('>')) {
            split.head_ += lines[line].first(table);
            split.tableTag_ = lines[line].sliced(table).toByteArray();
            break;
        }
        split.head_ += lines[line];
        split.head_ += "\r\n";
    }
    for (++line; line < lines.size(); ++line) {
        const std::optional<QByteArrayView> cell = cellOf(lines[line]);
        if (!cell)
            break;
        if (split.cells_.isEmpty())
            split.firstRow_ = lines[line].toByteArray();
        split.cells_.append(cell->toByteArray());
    }
    // Anything after the rows but the table's end would be lost by showing the rows alone.
    if (split.cells_.isEmpty() || line != lines.size() - 1 ||
        !startsWithTag(lines[line], "</table>"))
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
