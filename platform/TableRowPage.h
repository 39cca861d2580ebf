#pragma once

#include <QByteArray>
#include <QList>
#include <optional>

// An HTML page whose body is one table with each row on a line of its own, taken apart so that
// a view can show its rows a few at a time: Qt lays out a table as one piece, which for
// thousands of rows takes seconds, while it lays out separate blocks one by one.
class TableRowPage
{
public:
    // Empty when the page is not of that shape; such a page is shown whole.
    static std::optional<TableRowPage> split(const QByteArray& page);

    int rowCount() const { return static_cast<int>(cells_.size()); }
    // The page without its table: its head, style and body, for the view to start from.
    QByteArray emptyPage() const;
    // The page holding only the content of row's cell, without the table around it: what the
    // view appends for the row.
    QByteArray cellPage(int row) const;
    // The page with its first row twice, in the table: where a view finds how the table places
    // its cells, so the rows it shows stand where the cells would.
    QByteArray twoRowPage() const;

private:
    QByteArray head_;     // up to and including "<BODY>"
    QByteArray tableTag_; // the table's opening tag
    QByteArray firstRow_;
    QList<QByteArray> cells_;
};
