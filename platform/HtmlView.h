#pragma once

#include <QTextBrowser>

// The embedded HTML view: shows one local page file. As in a web browser, a navigation returns
// at once and the view loads the file from the event loop, so whoever navigates goes on while
// a large page is laid out; several navigations before then load the file once, as it is then.
// QTextBrowser keeps its old text when told to show the URL it already shows, so every load
// rereads the file.
class HtmlView : public QTextBrowser
{
    Q_OBJECT
public:
    explicit HtmlView(QWidget* parent = nullptr);
    void showFile(const QString& path);
    QString shownFile() const { return shownFile_; }

private:
    void load();

    QString shownFile_;
    bool loadPending_ = false;
};
