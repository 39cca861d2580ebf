#include "HtmlView.h"

#include <QAbstractTextDocumentLayout>
#include <QElapsedTimer>
#include <QFile>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextFrame>
#include <QTextTable>
#include <QUrl>

HtmlView::HtmlView(QWidget* parent) : QTextBrowser(parent)
{
    setOpenLinks(false);
    // A caret that the keys move (Ctrl+Home, Ctrl+End, the arrows), so that the page can be
    // read and selected without the mouse, and a screen reader follows where it stands.
    setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);
    // Nobody edits the page; an undo record of every row would only cost memory.
    document()->setUndoRedoEnabled(false);
    nextRows_.setSingleShot(true);
    nextRows_.setInterval(0);
    connect(&nextRows_, &QTimer::timeout, this, [this] { appendRows(false); });
}

void HtmlView::showFile(const QString& path)
{
    shownFile_ = path;
    if (loadPending_)
        return;
    loadPending_ = true;
    QTimer::singleShot(0, this, &HtmlView::load);
}

void HtmlView::resizeEvent(QResizeEvent* event)
{
    QTextBrowser::resizeEvent(event);
    if (rows_)
        placeRows();
}

void HtmlView::load()
{
    loadPending_ = false;
    nextRows_.stop();
    QFile file(shownFile_);
    const QByteArray page = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    // Links and pictures in notes resolve against the page's folder, as for a page opened there.
    document()->setBaseUrl(QUrl::fromLocalFile(shownFile_));
    rows_ = TableRowPage::split(page);
    rowsShown_ = 0;
    if (!rows_) {
        setHtml(QString::fromUtf8(page));
        return;
    }
    setHtml(QString::fromUtf8(rows_->emptyPage()));
    placeRows();
    // The first screenful alone, so that it shows at once; the rest from the next turn on.
    appendRows(true);
}

// Lays out the page's own table with two rows at the view's width and gives the rows the same
// place: a cell's width may be a share of the view's, so this is done again on every resize.
void HtmlView::placeRows()
{
    QTextDocument table;
    table.setDefaultFont(document()->defaultFont());
    table.setDocumentMargin(document()->documentMargin());
    table.setTextWidth(viewport()->width());
    table.setHtml(QString::fromUtf8(rows_->twoRowPage()));
    const auto* cells = qobject_cast<QTextTable*>(table.rootFrame()->childFrames().value(0));
    if (!cells || cells->rows() != 2)
        return;
    const QAbstractTextDocumentLayout* layout = table.documentLayout();
    const QRectF first =
        layout->blockBoundingRect(cells->cellAt(0, 0).firstCursorPosition().block());
    const QRectF second =
        layout->blockBoundingRect(cells->cellAt(1, 0).firstCursorPosition().block());
    rowGap_ = second.top() - first.bottom();

    QTextFrameFormat place = document()->rootFrame()->frameFormat();
    place.setLeftMargin(first.left());
    place.setRightMargin(table.textWidth() - first.right());
    place.setTopMargin(first.top());
    place.setBottomMargin(table.size().height() - second.bottom());
    // A new format lays the whole page out again: only when the place has changed.
    if (place != document()->rootFrame()->frameFormat())
        document()->rootFrame()->setFrameFormat(place);
}

void HtmlView::appendRows(bool firstScreenOnly)
{
    QElapsedTimer turn;
    turn.start();
    while (rowsShown_ < rows_->rowCount() && turn.elapsed() < TurnMs &&
           !(firstScreenOnly && document()->size().height() >= viewport()->height()))
        appendRow();
    if (rowsShown_ < rows_->rowCount())
        nextRows_.start();
}

void HtmlView::appendRow()
{
    QTextCursor end(document());
    end.movePosition(QTextCursor::End);
    if (rowsShown_ > 0)
        end.insertBlock();
    const int rowStart = end.position();
    end.insertHtml(QString::fromUtf8(rows_->cellPage(rowsShown_)));
    // The gap between cells, above every row but the first.
    QTextBlockFormat gap;
    gap.setTopMargin(rowsShown_ > 0 ? rowGap_ : 0);
    QTextCursor rowFirstBlock(document());
    rowFirstBlock.setPosition(rowStart);
    rowFirstBlock.mergeBlockFormat(gap);
    ++rowsShown_;
}
