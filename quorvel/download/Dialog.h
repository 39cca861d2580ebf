#pragma once

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

// The status window of a download, its text read-only. OK becomes available once the text ends
// in "completed" and closes and unloads the window.
class Dialog : public QDialog
{
    Q_OBJECT
public:
    static inline const char* const Caption = QT_TRANSLATE_NOOP("Dialog", "Current Status...");

    explicit Dialog(QWidget* parent = nullptr);

    QPlainTextEdit* Text3;
    QPushButton* OKButton;

private:
    void Text3_Change();
};
