#pragma once

#include <QPixmap>
#include <QWidget>

class QLabel;
class QPushButton;
class QTimer;

// The splash window quorvel opens with: the program's title, version, copyright notice, credit
// and a note to the user. The tray menu shows it again later. A key that types a character
// unloads it, whichever control has the focus; at start that ends the program. Enter and Space
// on the focused "Continue opening program" press it instead, and Tab moves the focus.
class openwin : public QWidget
{
    Q_OBJECT
public:
    // Loads the window: fills the labels and centres it on the screen. Unloading it (closing)
    // deletes it; showing it again takes a new one.
    explicit openwin(QWidget* parent = nullptr);

    // Shows the splash as the program's first window, in front. Until "Continue opening program"
    // is pressed, unloading it asks for the end of the program.
    void showAtStart();
    // "Show Splash Screen": shows it in front with the focus and starts Timer1.
    void showFromMenu();

    QLabel* imgLogo;
    QLabel* lblProductName;
    QLabel* lblVersion;
    QLabel* Label1;
    QLabel* lblCopyright;
    QLabel* Label2;
    QPushButton* Command1;
    QTimer* Timer1;

signals:
    // "Continue opening program": the splash has hidden itself; the main window is to be made
    // visible and enabled.
    void continueRequested();
    // The splash shown at start was unloaded before "Continue opening program": no other window
    // exists, so the program is to end.
    void endRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void load();
    void showInFront();
    void Command1_Click();

    QPixmap background_;
    bool onlyWindow_ = false;
};
