#pragma once

#include <QTextBrowser>

// The embedded HTML view: shows one local page file. QTextBrowser keeps its old text when told
// to show the URL it already shows, so every navigation reloads the file.
class HtmlView : public QTextBrowser
{
    Q_OBJECT
public:
    explicit HtmlView(QWidget* parent = nullptr);
    void showFile(const QString& path);
    QString shownFile() const { return shownFile_; }

private:
    QString shownFile_;
};
