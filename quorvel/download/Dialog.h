#pragma once

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;

// The status window of a download, its text read-only. OK becomes available once the text ends
// in "completed" and closes and unloads the window.
class Dialog : public QDialog
{
    Q_OBJECT
public:
    static inline const char* const Caption = QT_TRANSLATE_NOOP("Dialog", "Current Status...");

    explicit Dialog(QWidget* parent = nullptr);

    // Shows how far the file being fetched has come: the bar at `percent`, or busy where that
    // is -1 (the length is not known), and the bytes in words.
    void showProgress(int percent, const QString& bytesText);
    // Hides the bar and the bytes: no file is being fetched.
    void endProgress();

    QPlainTextEdit* Text3;
    QPushButton* OKButton;
    // Beside OK, shown only while a file is being fetched.
    QLabel* Label1;
    QProgressBar* ProgressBar1;

private:
    void Text3_Change();
};
