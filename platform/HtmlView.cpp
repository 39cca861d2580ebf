#include "HtmlView.h"

#include <QTimer>
#include <QUrl>

HtmlView::HtmlView(QWidget* parent) : QTextBrowser(parent)
{
    setOpenLinks(false);
}

void HtmlView::showFile(const QString& path)
{
    shownFile_ = path;
    if (loadPending_)
        return;
    loadPending_ = true;
    QTimer::singleShot(0, this, &HtmlView::load);
}

void HtmlView::load()
{
    loadPending_ = false;
    const QUrl url = QUrl::fromLocalFile(shownFile_);
    if (source() == url)
        reload();
    else
        setSource(url, QTextDocument::HtmlResource);
}
