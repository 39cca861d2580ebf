#pragma once

#include <QtGlobal>

#include <QDateTime>
#include <QString>

// Whether the scheduler's entries set a download that can happen: a file chosen, a folder, a
// real date and time, and that moment not already gone. Otherwise the schedule would sit armed
// and never fire.
class ArmingCheck
{
public:
    enum class Fault
    {
        None,
        MissingEntry, // an empty box or no file selected
        BadDate,
        BadTime,
        Passed,
        FolderNotFull, // a daily download is kept for later runs: its folder must stand alone
    };

    static inline const char* const FaultTitle =
        QT_TRANSLATE_NOOP("ArmingCheck", "Information Entry Error");
    static inline const char* const MissingEntryText = QT_TRANSLATE_NOOP(
        "ArmingCheck", "You either have not selected a file to download or one of the text "
                       "boxes does not have a value in it");
    static inline const char* const ConfirmTitle =
        QT_TRANSLATE_NOOP("ArmingCheck", "Download confirm");

    ArmingCheck(const QString& dateText, const QString& timeText, const QString& folderText,
                bool fileSelected, const QDateTime& now, bool daily = false);

    Fault fault() const { return fault_; }
    // The moment set, when there is no fault: when the clock shows the day and time set, or
    // first shows a time after them where the clocks skip them.
    QDateTime moment() const { return moment_; }
    // The day and time as set, when there is no fault.
    QDate day() const { return day_; }
    QTime time() const { return time_; }
    // What the user is told of the fault.
    QString message() const;

    // The question before arming, quoting the texts as they were typed.
    static QString confirmation(const QString& timeText, const QString& dateText,
                                bool daily = false);
    // The question before arming the entries checked, when there is no fault: as typed, or,
    // where the clocks skip the time set that day, with the moment it will really run. A date
    // typed as the word for today shows as the date; one that reads as two different dates
    // shows with its month's name.
    QString confirmation(bool daily) const;

private:
    Fault fault_ = Fault::None;
    QDateTime moment_;
    QDate day_;
    QTime time_;
    QString dateText_;
    QString timeText_;
    QString folderText_;
    QDateTime now_;
};
