#pragma once

#include "DailyRepeat.h"
#include "ExtensionChoice.h"
#include "ResumeWatch.h"
#include "ScheduleCheck.h"
#include "SchedulerHost.h"

#include <QWidget>

class QCalendarWidget;
class QCheckBox;
class QDate;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTimer;
struct QuorvelServices;

// The scheduler: one download of chosen category files, in a chosen format and folder, run by
// the main window when a chosen date and time comes, whether this window is shown or not; with
// "Repeat every day", again at that time every day, also across restarts of the program.
// A scheduled run asks no one anything: what it would ask was asked when it was armed.
// Unloading it (deleting it) drops the schedule, so while one is armed "Return to main window"
// and the close box only hide it.
class Form4 : public QWidget
{
    Q_OBJECT
public:
    // Loads the window, hidden: its clock runs from now on, and a repeating schedule stored by
    // an earlier run of the program is armed again.
    Form4(QuorvelServices& services, SchedulerHost& host, QWidget* parent = nullptr);

    // The clock: today's date and the time in their labels.
    void Timer1_Timer();
    // The schedule check: fires the armed schedule once its moment has come.
    void Timer2_Timer();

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
    // What went wrong with keeping the daily download; empty while all is well.
    QLabel* Label10;
    // Runs while the window is loaded.
    QTimer* Timer1;
    // Runs while a schedule is armed.
    QTimer* Timer2;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createControls();
    void load();
    void cal1_Click(const QDate& date);
    void Command2_Click();
    void Text1_LostFocus();
    void formatBoxChanged(ExtensionChoice::Box box, bool checked);
    void Command3_Click();
    void Command1_Click();
    void Command4_Click();
    void arm(const QDateTime& moment);
    // Arms the daily run's due moment and shows its day.
    void rearmDaily();
    void disarm();
    void fire();
    void fireDaily();
    void dailyRunEnded(const DownloadOutcome& outcome);
    void resumeDaily();
    ScheduledChoices choices() const;
    // The first line of a scheduled run's report.
    QString heading(int attempt) const;

    QuorvelServices& services_;
    SchedulerHost& host_;
    ScheduleCheck schedule_;
    DailyRepeat daily_;
    ResumeWatch resumeWatch_;
    // The choices as armed, with the user's answer on the combined file.
    ScheduledChoices armedChoices_;
    bool centred_ = false;
};
