#pragma once

#include "Form3Layout.h"

#include <QPixmap>
#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QPushButton;

// The window of the Help menu's About, History and Readme: each command sizes and places it from
// the screen's size, shows its text in Label1 and shows the window. "Return to main window"
// hides it; the close box unloads (deletes) it.
class Form3 : public QWidget
{
    Q_OBJECT
public:
    explicit Form3(QWidget* parent = nullptr);

    void showAbout();
    void showHistory();
    // Also gives the window the focus, in front of all others.
    void showReadme();

    QLabel* Label1;
    QPushButton* Command1;
    // Holds the readme text; never shown.
    QPlainTextEdit* Text1;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QSize screenSize() const;
    void showLaidOut(const Form3Layout& layout, const QString& text);
    // Sizes and places the window and its controls by layout_.
    void arrange();

    Form3Layout layout_ = Form3Layout::designed();
    // The frame the window was last sized and placed with.
    QMargins placedWithFrame_;
    QPixmap background_;
};
