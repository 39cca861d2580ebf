#pragma once

#include "TableRowPage.h"

#include <QTextBrowser>
#include <QTimer>
#include <optional>

// The embedded HTML view: shows one local page file. As in a web browser, a navigation returns
// at once and the view loads the file from the event loop, so whoever navigates goes on; several
// navigations before then load the file once, as it is then. Every load rereads the file.
//
// A page that is one table of rows, each on a line of its own, arrives a few rows at a time: the
// rows a turn of the event loop can take in about TurnMs, so the first screenful shows at once
// and the window keeps answering however many rows follow. The rows are blocks that stand where
// the table would place its cells, since Qt lays out a table in one piece (a third of a
// millisecond a row) but blocks one by one.
class HtmlView : public QTextBrowser
{
    Q_OBJECT
public:
    static constexpr int TurnMs = 10;

    explicit HtmlView(QWidget* parent = nullptr);
    void showFile(const QString& path);
    QString shownFile() const { return shownFile_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void load();
    void placeRows();
    // Rows for one turn of the event loop, or fewer if they fill the first screen.
    void appendRows(bool firstScreenOnly);
    void appendRow();

    QString shownFile_;
    bool loadPending_ = false;
    std::optional<TableRowPage> rows_;
    int rowsShown_ = 0;
    qreal rowGap_ = 0;
    QTimer nextRows_;
};
