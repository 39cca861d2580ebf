#include "HtmlView.h"

#include <QUrl>

HtmlView::HtmlView(QWidget* parent) : QTextBrowser(parent)
{
    setOpenLinks(false);
}

void HtmlView::showFile(const QString& path)
{
    shownFile_ = path;
    const QUrl url = QUrl::fromLocalFile(path);
    if (source() == url)
        reload();
    else
        setSource(url, QTextDocument::HtmlResource);
}
