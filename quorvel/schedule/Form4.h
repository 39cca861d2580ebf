#pragma once

#include "DownloadChoices.h"

#include <QWidget>

class QCalendarWidget;
class QCheckBox;
class QDate;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTimer;
class Scheduler;
struct QuorvelServices;

// The scheduler window: sets and shows the one scheduled download of the program, which the
// Scheduler keeps and runs whether this window is shown or not: chosen category files, in a
// chosen format and folder, at a chosen date and time, and with "Repeat every day" again at
// that time every day. A scheduled run asks no one anything: what it would ask is asked here,
// when it is armed. While one is armed "Return to main window" and the close box only hide the
// window, so it shows the entries as the user left them.
class Form4 : public QWidget
{
    Q_OBJECT
public:
    // Loads the window, hidden, showing what the scheduler holds; `mainFolder` is the main
    // window's target folder text.
    Form4(QuorvelServices& services, Scheduler& scheduler, const QString& mainFolder,
          QWidget* parent = nullptr);

    // The clock: today's date and the time in their labels.
    void Timer1_Timer();

    QLabel* Label1;
    QLabel* Label3;
    QLabel* Label2;
    QLabel* Label4;
    QLabel* Label6;
    QLineEdit* Text1;
    QLabel* Label5;
    QLineEdit* Text2;
    QCheckBox* Check1;
    QCheckBox* Check2;
    QListWidget* List1;
    QLabel* Label8;
    QLabel* Label7;
    QLineEdit* Text3;
    QPushButton* Command5;
    QPushButton* Command3;
    QPushButton* Command1;
    QPushButton* Command4;
    QCheckBox* Check3;
    QLabel* Label9;
    QCalendarWidget* cal1;
    QPushButton* Command2;
    // What went wrong with keeping the daily download, and what a scheduled download waits
    // for beyond its time; empty while all is well.
    QLabel* Label10;
    // Runs while the window is visible.
    QTimer* Timer1;

signals:
    // "Return to main window", with the folder for the main window's box.
    void returnedToMainWindow(const QString& folder);
    // "Select": the folder chooser is wanted for this window's box.
    void folderChooserRequested();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createControls();
    void load(const QString& mainFolder);
    // Shows the schedule that the scheduler holds.
    void showArmed();
    // Follows the scheduler: the day of the next daily run, and whether it could be kept.
    void showSchedulerState();
    void cal1_Click(const QDate& date);
    void Command2_Click();
    void Text1_LostFocus();
    void formatBoxChanged(FileExtension box, bool checked);
    void Command3_Click();
    void Command1_Click();
    void Command4_Click();
    DownloadChoices choices() const;

    QuorvelServices& services_;
    Scheduler& scheduler_;
    bool centred_ = false;
};
