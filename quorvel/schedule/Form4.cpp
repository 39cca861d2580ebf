/*
 * Builds and runs the scheduler window. createControls places each control at fixed twip positions
 * on a black, fixed-size dialog and wires up its signals. load then fills the category list, the
 * dates and the folder, and shows the armed choices when the Scheduler is already armed. While the
 * window is shown, Timer1 keeps the date and time readouts on the second, and the Scheduler's
 * changed signal refreshes the shown date and the notice strip. Set Download Time runs the entries
 * through ArmingCheck, asks the user through the prompt service, then arms the Scheduler once or
 * daily.
 */
#include "Form4.h"

#include "ArmingCheck.h"
#include "CategoryCatalogue.h"
#include "Clock.h"
#include "DownloadAddresses.h"
#include "DownloadWording.h"
#include "EllReg.h"
#include "FixedLayout.h"
#include "FocusMark.h"
#include "FormatPair.h"
#include "KeyboardAccess.h"
#include "LocaleText.h"
#include "PromptService.h"
#include "QuorvelServices.h"
#include "ScheduleTexts.h"
#include "Scheduler.h"
#include "TargetFolder.h"
#include "Twips.h"
#include "WrappingPushButton.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTimer>

namespace {
// Height of the notice strip Label10. It starts at 6330, just below the calendar, which ends at
// 3600 + 2655 = 6255, and the window's height adds it on.
constexpr int NoticeHeight = 660;

// White text for the black window. With no filled background, the window's black shows behind the
// control.
void whiteText(QWidget* control)
{
    QPalette palette = control->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    control->setPalette(palette);
    control->setAutoFillBackground(false);
}

QLabel* label(const QString& text, const char* name, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    whiteText(label);
    return label;
}

// The current date and time, framed.
QLabel* readout(const char* name, QWidget* parent)
{
    QLabel* readout = label(QString(), name, parent);
    readout->setFrameStyle(QFrame::Box | QFrame::Plain);
    readout->setAlignment(Qt::AlignCenter);
    return readout;
}

// Blue face with a white caption. setAutoFillBackground makes the palette's Button colour get
// painted.
QPushButton* button(const QString& text, const char* name, QWidget* parent)
{
    auto* button = new WrappingPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    QPalette palette = button->palette();
    palette.setColor(QPalette::Button, QColor(0, 0, 192));
    palette.setColor(QPalette::ButtonText, Qt::white);
    button->setPalette(palette);
    button->setAutoFillBackground(true);
    return button;
}

QLineEdit* textBox(const char* name, QWidget* parent)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(QLatin1String(name));
    return box;
}

QCheckBox* checkBox(const QString& text, const char* name, QWidget* parent)
{
    auto* box = new QCheckBox(text, parent);
    box->setObjectName(QLatin1String(name));
    whiteText(box);
    return box;
}

} // namespace

// A dialog with only a title and a close button, meant to keep one size.
Form4::Form4(QuorvelServices& services, Scheduler& scheduler, const QString& mainFolder,
             QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      services_(services), scheduler_(scheduler)
{
    setObjectName(QStringLiteral("Form4"));
    // Unloading discards the window's entries; the next showing loads it afresh.
    setAttribute(Qt::WA_DeleteOnClose);
    FixedLayout::setEmptyCaption(this);
    // A strip below the calendar says when the daily download could not be kept, and what a
    // scheduled download waits for.
    FixedLayout::prepareWindow(this, Qt::black, 7350, 6330 + NoticeHeight);
    // Fixes whatever size the window has now, so the user cannot resize it.
    setFixedSize(size());
    // Controls first: load writes into them.
    createControls();
    load(mainFolder);
    // Fitted once the load has put in the instructions.
    for (QWidget* control : std::initializer_list<QWidget*>{Label1, Label2, Label6, Label5, Check1,
                                                            Check2, Check3, Label8, Label7, Label9})
        FixedLayout::fitText(control);
}

void Form4::createControls()
{
    Label1 = label(tr("Current Date:"), "Label1", this);
    Twips::place(Label1, 120, 240, 975, 255);
    Label3 = readout("Label3", this);
    Twips::place(Label3, 1200, 240, 1695, 375);
    Label2 = label(tr("Current Time:"), "Label2", this);
    Twips::place(Label2, 120, 720, 975, 255);
    Label4 = readout("Label4", this);
    Twips::place(Label4, 1200, 720, 1695, 375);
    Label6 = label(tr("Download &Date:"), "Label6", this);
    Twips::place(Label6, 120, 1440, 1215, 255);
    Text1 = textBox("Text1", this);
    Twips::place(Text1, 1320, 1440, 1095, 375);
    Label5 = label(tr("Download T&ime:"), "Label5", this);
    Twips::place(Label5, 120, 1920, 1215, 255);
    Text2 = textBox("Text2", this);
    Twips::place(Text2, 1320, 1920, 1095, 375);

    Check1 = checkBox(tr(".t&xt Format"), "Check1", this);
    Twips::place(Check1, 3000, 240, 1095, 255);
    // Set before the toggled connections are made, so formatBoxChanged does not run here and
    // Check2 stays unchecked.
    Check1->setChecked(true);
    Check2 = checkBox(tr(".t&le Format"), "Check2", this);
    Twips::place(Check2, 3000, 600, 1095, 255);
    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    Twips::place(List1, 2520, 1200, 1575, 2400);
    // Several categories may be chosen. choices() records each row's state in order.
    List1->setSelectionMode(QAbstractItemView::ExtendedSelection);

    Label8 = label(QString(), "Label8", this);
    Twips::place(Label8, 4200, 120, 3015, 1455);
    Label8->setWordWrap(true);
    Label8->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label7 = label(tr("Download Tar&get"), "Label7", this);
    Twips::place(Label7, 4560, 1560, 2055, 255);
    Text3 = textBox("Text3", this);
    Twips::place(Text3, 4320, 1920, 2055, 285);
    Command5 = button(tr("&Select"), "Command5", this);
    Twips::place(Command5, 6480, 1920, 735, 255);
    Command3 = button(tr("Set Do&wnload Time"), "Command3", this);
    Twips::place(Command3, 4200, 2280, 1335, 495);
    Command1 = button(tr("&Cancel Set Download"), "Command1", this);
    Twips::place(Command1, 5640, 2280, 1335, 495);
    Command4 = button(tr("Return to &main window"), "Command4", this);
    Twips::place(Command4, 4560, 2880, 1935, 375);
    // Too low for two lines of its caption, it has room beside it to take the caption on one.
    FixedLayout::widenToFit(Command4);
    Check3 = checkBox(tr("&Repeat every day"), "Check3", this);
    Twips::place(Check3, 4200, 3300, 3015, 255);
    Label9 = label(QString(), "Label9", this);
    Twips::place(Label9, 120, 2520, 2295, 975);
    Label9->setWordWrap(true);
    Label9->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    cal1 = new QCalendarWidget(this);
    cal1->setObjectName(QStringLiteral("cal1"));
    Twips::place(cal1, 120, 3600, 7095, 2655);
    cal1->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    // Made after the calendar, so it stands on top of it.
    Command2 = button(tr("&Today"), "Command2", this);
    Twips::place(Command2, 480, 3600, 735, 375);
    // Too low for two lines, a longer word for today ("Aujourd'hui") grows to the right, over
    // the calendar's heading between its arrow and the month's name.
    const QStyle* style = Command2->style();
    // Room around the caption: twice the sum of the style's button margin and frame width.
    const int padding = 2 * (style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, Command2) +
                             style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, Command2));
    // The '&' only marks the shortcut and is not drawn, so it is left out of the measure. With a
    // 70-pixel word and 12 pixels of padding, the button becomes 82 pixels wide unless it is
    // already wider.
    const int needed =
        Command2->fontMetrics().horizontalAdvance(QString(Command2->text()).remove(u'&')) + padding;
    Command2->resize(qMax(Command2->width(), needed), Command2->height());
    Label10 = label(QString(), "Label10", this);
    Twips::place(Label10, 120, 6330, 7095, NoticeHeight);
    Label10->setWordWrap(true);
    QPalette notice = Label10->palette();
    notice.setColor(QPalette::WindowText, QColor(255, 255, 128));
    Label10->setPalette(notice);

    // Restarted by Timer1_Timer on each timeout with a new interval, and stopped in hideEvent.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // Each tick is set for just after the next second begins.
    Timer1->setTimerType(Qt::PreciseTimer);

    connect(Timer1, &QTimer::timeout, this, &Form4::Timer1_Timer);
    // Each change of the Scheduler redraws the daily date and the notice.
    connect(&scheduler_, &Scheduler::changed, this, &Form4::showSchedulerState);
    // A day clicked, or chosen with the keys and Enter.
    connect(cal1, &QCalendarWidget::clicked, this, &Form4::cal1_Click);
    connect(cal1, &QCalendarWidget::activated, this, &Form4::cal1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form4::Command2_Click);
    // eventFilter watches the box's focus loss to read a typed date into the calendar.
    Text1->installEventFilter(this);
    // toggled, not clicked: the change a box makes to the other counts as a click there too.
    connect(Check1, &QCheckBox::toggled, this,
            [this](bool checked) { formatBoxChanged(FileExtension::Txt, checked); });
    connect(Check2, &QCheckBox::toggled, this,
            [this](bool checked) { formatBoxChanged(FileExtension::Tle, checked); });
    connect(Command3, &QPushButton::clicked, this, &Form4::Command3_Click);
    connect(Command1, &QPushButton::clicked, this, &Form4::Command1_Click);
    connect(Command4, &QPushButton::clicked, this, &Form4::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &Form4::folderChooserRequested);

    // The shortcut letter of each label moves the focus to its box.
    Label6->setBuddy(Text1);
    Label5->setBuddy(Text2);
    Label7->setBuddy(Text3);
    List1->setAccessibleName(tr("Categories to download at the set time"));
    KeyboardAccess::openUpCalendar(cal1, tr("Calendar of the download date"));
    cal1->setAccessibleDescription(tr("Enter on a day makes it the download date"));
    // Today stands on the calendar's corner and is read before it.
    setTabOrder(Check3, Command2);
    setTabOrder(Command2, cal1);
    // The caption shows empty; a screen reader names the window all the same.
    setAccessibleName(tr("Scheduled download"));
    KeyboardAccess::closeOnEscape(this);
    FocusMark::showIn(this);
}

void Form4::load(const QString& mainFolder)
{
    // Today from the services' clock, the same one Command3_Click passes to ArmingCheck.
    const QDate today = services_.clock->now().date();
    List1->addItems(CategoryCatalogue::textFileNames());
    Label3->setText(LocaleText::current().date(today));
    Label8->setText(
        tr("Please enter the time & date that you would like the download to take place. Then "
           "select the destination for these files (if you have CDC this will be set to a default, "
           "however you can alter it if wished), and also the TLE's that you want to download at "
           "the set time."));
    Label9->setText(tr(
        "Click below to designate the date on which you wish to download the selected TLE files"));
    cal1->setSelectedDate(today);
    // Until the main window has a folder, the sky-chart program's folder stands, rather than
    // an empty box.
    Text3->setText(mainFolder.isEmpty() ? TargetFolder::shownAtStartup(
                                              EllReg::ReadInstallFolder(*services_.settings))
                                        : mainFolder);
    // An armed schedule overrides the defaults just set.
    if (scheduler_.isArmed())
        showArmed();
}

void Form4::showArmed()
{
    const DownloadChoices& armed = scheduler_.choices();
    // Bounded by both counts, so a stored selection with more or fewer rows than the list cannot
    // index past either.
    for (int row = 0; row < armed.selected.size() && row < List1->count(); ++row)
        List1->item(row)->setSelected(armed.selected[row]);
    // Its toggled signal runs formatBoxChanged, which sets both boxes from the one format
    // FormatPair::chosenAfter returns.
    Check1->setChecked(armed.extension == FileExtension::Txt);
    Text3->setText(armed.folder);
    Check3->setChecked(scheduler_.isDaily());
    // A daily schedule shows only its time here. showSchedulerState writes the date from
    // shownDate, since the next run's day moves on.
    if (scheduler_.isDaily()) {
        Text2->setText(LocaleText::current().clock(scheduler_.dailyTime()));
    } else if (const std::optional<QDateTime>& moment = scheduler_.dueMoment()) {
        Text1->setText(LocaleText::current().date(moment->date()));
        Text2->setText(LocaleText::current().clock(moment->time()));
    }
    showSchedulerState();
}

void Form4::showSchedulerState()
{
    // Rewritten on each change, since each run moves the daily date on.
    if (scheduler_.isDaily())
        Text1->setText(LocaleText::current().date(scheduler_.shownDate()));
    QStringList notices;
    if (scheduler_.isDaily() && scheduler_.storeFailed())
        notices << tr("The daily download could not be saved in %1: it runs while "
                      "quorvel runs, but is lost when quorvel ends.")
                       .arg(scheduler_.storePath());
    // Parts are joined with a space and trimmed, so an empty part leaves no stray space and an
    // empty list clears the strip.
    notices << scheduler_.waitingText();
    Label10->setText(notices.join(QLatin1Char(' ')).trimmed());
}

void Form4::Timer1_Timer()
{
    const QDateTime now = services_.clock->now();
    Label4->setText(LocaleText::current().clock(now.time()));
    Label3->setText(LocaleText::current().date(now.date()));
    // Aims at the next whole second. At 10:00:00.250 it waits 750 ms, so the next tick lands near
    // 10:00:01.000, and the error never builds up from tick to tick.
    Timer1->start(1000 - now.time().msec());
}

void Form4::cal1_Click(const QDate& date)
{
    // The day chosen replaces whatever was typed, written in the locale's date form.
    Text1->setText(LocaleText::current().date(date));
}

void Form4::Command2_Click()
{
    // setSelectedDate does not emit clicked or activated, so cal1_Click is called directly to
    // write the date into Text1.
    cal1->setSelectedDate(services_.clock->now().date());
    cal1_Click(cal1->selectedDate());
}

void Form4::Text1_LostFocus()
{
    const QDate today = services_.clock->now().date();
    // The word for today becomes the date before the text is read.
    if (ScheduleTexts::isTodayWord(Text1->text()))
        Text1->setText(LocaleText::current().date(today));
    // A text that is no date keeps its words, and the calendar its date.
    if (const std::optional<QDate> date = ScheduleTexts::readDate(Text1->text(), today))
        cal1->setSelectedDate(*date);
}

void Form4::formatBoxChanged(FileExtension box, bool checked)
{
    // Both boxes follow the one format chosenAfter returns, so they cannot both show checked from
    // this call.
    const FileExtension chosen = FormatPair::chosenAfter(box, checked);
    Check1->setChecked(chosen == FileExtension::Txt);
    Check2->setChecked(chosen == FileExtension::Tle);
}

void Form4::Command3_Click()
{
    const bool daily = Check3->isChecked();
    // A file counts as selected when any row of the list is selected.
    const ArmingCheck check(Text1->text(), Text2->text(), Text3->text(),
                            !List1->selectedItems().isEmpty(), services_.clock->now(), daily);
    if (check.fault() != ArmingCheck::Fault::None) {
        services_.prompts->inform(
            QCoreApplication::translate("ArmingCheck", ArmingCheck::FaultTitle), check.message());
        return;
    }
    // Asked now, since no one may be there when the download runs.
    DownloadChoices armed = choices();
    // value() gives false when the list has no combined row. Declining drops that row alone; when
    // no row is left, the missing-entry message is shown and nothing is armed.
    if (armed.selected.value(CategoryCatalogue::CombinedRow, false) &&
        !services_.prompts->askYesNo(
            QString(),
            DownloadWording::question(DownloadQuestion{
                DownloadQuestion::Kind::FetchCombined, SiteHold(),
                DownloadAddresses(services_.config.categoryAddress,
                                  services_.config.combinedAddress, services_.config.userFile)
                    .combinedFolder()}))) {
        armed.selected[CategoryCatalogue::CombinedRow] = false;
        if (!armed.selected.contains(true)) {
            services_.prompts->inform(
                QCoreApplication::translate("ArmingCheck", ArmingCheck::FaultTitle),
                QCoreApplication::translate("ArmingCheck", ArmingCheck::MissingEntryText));
            return;
        }
    }
    // Cancel here also disarms a schedule armed earlier, not just this one.
    if (!services_.prompts->askOkCancel(
            QCoreApplication::translate("ArmingCheck", ArmingCheck::ConfirmTitle),
            check.confirmation(daily))) {
        scheduler_.disarm();
        return;
    }
    QString refusal;
    // Only a daily arming can be refused. The reason armDaily writes into refusal is quoted to the
    // user.
    if (!daily)
        scheduler_.arm(armed, check.moment());
    else if (!scheduler_.armDaily(armed, check.day(), check.time(), &refusal))
        services_.prompts->inform(
            QCoreApplication::translate("ArmingCheck", ArmingCheck::FaultTitle),
            tr("The download is not set: %1.").arg(refusal));
}

void Form4::Command1_Click()
{
    // Only the date and time boxes are cleared; the list, the folder and the format boxes keep
    // their entries.
    scheduler_.disarm();
    Text1->clear();
    Text2->clear();
}

void Form4::Command4_Click()
{
    // The folder typed here goes to the main window before the window closes, whether or not it is
    // armed.
    emit returnedToMainWindow(Text3->text());
    close();
}

DownloadChoices Form4::choices() const
{
    DownloadChoices choices;
    for (int row = 0; row < List1->count(); ++row)
        choices.selected << List1->item(row)->isSelected();
    // Only Check1 is read: unchecked means .tle.
    choices.extension = Check1->isChecked() ? FileExtension::Txt : FileExtension::Tle;
    choices.folder = Text3->text();
    return choices;
}

void Form4::showEvent(QShowEvent* event)
{
    // Centred on the screen the first time only; afterwards it stays where the user put it.
    if (!centred_) {
        centred_ = true;
        if (const QScreen* shownOn = screen())
            move(shownOn->availableGeometry().center() - rect().center());
    }
    // Fills the readouts at once and starts the ticking, which hideEvent stops.
    Timer1_Timer();
    QWidget::showEvent(event);
}

void Form4::hideEvent(QHideEvent* event)
{
    // The clock ticks for the eye alone.
    Timer1->stop();
    QWidget::hideEvent(event);
}

void Form4::closeEvent(QCloseEvent* event)
{
    // While a schedule is armed the window keeps the entries as the user left them.
    if (scheduler_.isArmed()) {
        // Ignoring the close keeps WA_DeleteOnClose from deleting the window, so the armed entries
        // survive until it is shown again.
        event->ignore();
        hide();
        return;
    }
    QWidget::closeEvent(event);
}

bool Form4::eventFilter(QObject* watched, QEvent* event)
{
    // Focus that goes to another window or a pop-up menu comes back to the box: the box has
    // not been left.
    if (watched == Text1 && event->type() == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // Any other reason, such as Tab or a click elsewhere in this window, counts as leaving the
        // box.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            Text1_LostFocus();
    }
    // The event is passed on, so Text1 still gets its focus change.
    return QWidget::eventFilter(watched, event);
}
