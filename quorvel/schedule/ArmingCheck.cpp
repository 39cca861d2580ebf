/*
 * Checks the scheduler's typed date, time and folder, and whether a file is chosen, against a
 * given moment now, and keeps the first fault found. The constructor does all of the checking and
 * stores the parsed day, time and moment. message() then turns the fault into text for the user,
 * and confirmation() words the question asked before arming, both from what that same object
 * stored. Every text is translated in the ArmingCheck context, the one the header's
 * QT_TRANSLATE_NOOP strings are marked in.
 */
#include "ArmingCheck.h"

#include "LocalMoment.h"
#include "LocaleText.h"
#include "ScheduleStore.h"
#include "ScheduleTexts.h"

#include <QCoreApplication>

ArmingCheck::ArmingCheck(const QString& dateText, const QString& timeText,
                         const QString& folderText, bool fileSelected, const QDateTime& now,
                         bool daily)
    : dateText_(dateText), timeText_(timeText), folderText_(folderText), now_(now)
{
    // The checks run in this order and each failure returns at once. An empty box or no file gives
    // MissingEntry before the date is read, and a bad date leaves the time unread.
    if (dateText.isEmpty() || timeText.isEmpty() || folderText.isEmpty() || !fileSelected) {
        fault_ = Fault::MissingEntry;
        return;
    }
    // Read against now's date, so the word for today has a day to stand for.
    const std::optional<QDate> date = ScheduleTexts::readDate(dateText, now.date());
    if (!date) {
        fault_ = Fault::BadDate;
        return;
    }
    const std::optional<QTime> time = ScheduleTexts::readTime(timeText);
    if (!time) {
        fault_ = Fault::BadTime;
        return;
    }
    // Kept only once both texts read, so day_, time_ and moment_ stay empty for MissingEntry,
    // BadDate and BadTime.
    day_ = *date;
    time_ = *time;
    // Set in now's time zone through LocalMoment, which may move a time the clocks skip.
    // confirmation(bool) compares moment_ with day_ and time_ to tell whether that happened.
    moment_ = LocalMoment::on(day_, time_, now.timeZone());
    // The clock shows whole seconds: the second now showing is still to come.
    if (moment_ < now.addMSecs(-now.time().msec()))
        fault_ = Fault::Passed;
    else if (daily && !ScheduleStore::isSoundFolder(folderText))
        fault_ = Fault::FolderNotFull;
}

QString ArmingCheck::message() const
{
    switch (fault_) {
    case Fault::None:
        break;
    case Fault::MissingEntry:
        return QCoreApplication::translate("ArmingCheck", MissingEntryText);
    case Fault::BadDate: {
        const LocaleText& forms = LocaleText::current();
        // 5/3/2004 read as 5 March 2004 means the locale's own form is day/month/year, so one
        // example covers both. Read any other way or not at all, the message names both forms.
        const QDate example(2004, 3, 5);
        // Where the locale writes day/month/year as well, one example tells both forms.
        if (forms.readDate(QStringLiteral("5/3/2004")) == example)
            return QCoreApplication::translate(
                       "ArmingCheck", "The download date \"%1\" is not a real date written "
                                      "day/month/year, such as %2, nor the word %3.")
                .arg(dateText_, forms.date(example), ScheduleTexts::todayWord());
        return QCoreApplication::translate("ArmingCheck",
                                           "The download date \"%1\" is not a real date written "
                                           "as %2 or day/month/year as 5/3/2004, nor the word %3.")
            .arg(dateText_, forms.date(example), ScheduleTexts::todayWord());
    }
    case Fault::BadTime:
        return QCoreApplication::translate(
                   "ArmingCheck", "The download time \"%1\" is not a time written "
                                  "hours:minutes:seconds on the 24-hour clock, such as 14:05:09, "
                                  "nor hours:minutes, such as 14:05.")
            .arg(timeText_);
    // Quotes the now the check was made against, not a fresh reading, so the time shown agrees
    // with the fault.
    case Fault::Passed:
        return QCoreApplication::translate(
                   "ArmingCheck", "The download date and time have already passed: it is now %1 "
                                  "on %2. Please set a time still to come.")
            .arg(LocaleText::current().clock(now_.time()), LocaleText::current().date(now_.date()));
    case Fault::FolderNotFull:
        return QCoreApplication::translate(
                   "ArmingCheck", "A download that repeats every day needs the full path of its "
                                  "target folder, such as /home/me/tle/, without \"..\": \"%1\" is "
                                  "not one.")
            .arg(folderText_);
    }
    // Reached only for Fault::None, which has no message.
    return QString();
}

QString ArmingCheck::confirmation(bool daily) const
{
    const LocaleText& forms = LocaleText::current();
    // The date as typed, unless it was the word for today or reads as another date in the other
    // form: then the date it was taken for, named without doubt.
    QString dateText = dateText_;
    // readsTwoWays is tested first, so an ambiguous typed date always gets the long form with its
    // month's name.
    if (ScheduleTexts::readsTwoWays(dateText_))
        dateText = forms.longDate(day_);
    else if (ScheduleTexts::isTodayWord(dateText_))
        dateText = forms.date(day_);
    // Equal when LocalMoment kept the day and time as set. Otherwise the clocks skip that time,
    // and the question shows the moment the run really happens, with the skipped time named after
    // it.
    if (moment_.date() == day_ && moment_.time() == time_)
        return confirmation(timeText_, dateText, daily);
    return confirmation(
        forms.clock(moment_.time()) +
            QCoreApplication::translate("ArmingCheck", " (the clocks skip %1 that night)")
                .arg(forms.clock(time_)),
        forms.date(moment_.date()), daily);
}

// %1 takes the time and %2 the date; the daily wording only adds that the download repeats.
QString ArmingCheck::confirmation(const QString& timeText, const QString& dateText, bool daily)
{
    return (daily ? QCoreApplication::translate(
                        "ArmingCheck",
                        "You have set this program to download the selected files at: %1 on %2, "
                        "and again at that time every day after that. The program will only "
                        "download if it is running, either maximised or from the system tray.")
                  : QCoreApplication::translate(
                        "ArmingCheck",
                        "You have set this program to download the selected files at: %1 on %2. "
                        "The program will only download if it is running, either maximised or "
                        "from the system tray."))
        .arg(timeText, dateText);
}
