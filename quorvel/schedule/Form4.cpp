#include "Form4.h"

#include "ArmingCheck.h"
#include "CategoryCatalogue.h"
#include "Clock.h"
#include "EllReg.h"
#include "FixedLayout.h"
#include "Form1.h"
#include "FormatPair.h"
#include "PromptService.h"
#include "QuorvelServices.h"
#include "ScheduleTexts.h"
#include "TargetFolder.h"
#include "Twips.h"
#include "WrappingPushButton.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

namespace {
constexpr int TickMs = 20;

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

// Sets the main window as the user would, so its reactions run, its extension question
// included; then starts its download.
void runInMainWindow(Form1& mainWindow, const ScheduledChoices& choices)
{
    mainWindow.List1->clearSelection();
    for (int row = 0; row < choices.selected.size() && row < mainWindow.List1->count(); ++row) {
        if (choices.selected[row])
            mainWindow.List1->item(row)->setSelected(true);
    }
    mainWindow.Check1->setChecked(choices.txt);
    mainWindow.Check2->setChecked(choices.tle);
    mainWindow.Text3->setText(choices.folder);
    mainWindow.Command1_Click();
}
} // namespace

Form4::Form4(QuorvelServices& services, Form1& mainWindow, QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      services_(services), mainWindow_(mainWindow),
      daily_(services.ownSettingsFile, *services.clock)
{
    setObjectName(QStringLiteral("Form4"));
    // Unloading discards the window and its schedule; the next showing loads it afresh.
    setAttribute(Qt::WA_DeleteOnClose);
    FixedLayout::setEmptyCaption(this);
    FixedLayout::prepareWindow(this, Qt::black, 7350, 6330);
    setFixedSize(size());
    createControls();
    load();
    // Fitted once the load has put in the instructions.
    for (QWidget* control : std::initializer_list<QWidget*>{Label1, Label2, Label6, Label5, Check1,
                                                            Check2, Check3, Label8, Label7, Label9})
        FixedLayout::fitText(control);
}

void Form4::createControls()
{
    Label1 = label(QStringLiteral("Current Date:"), "Label1", this);
    Twips::place(Label1, 120, 240, 975, 255);
    Label3 = readout("Label3", this);
    Twips::place(Label3, 1200, 240, 1695, 375);
    Label2 = label(QStringLiteral("Current Time:"), "Label2", this);
    Twips::place(Label2, 120, 720, 975, 255);
    Label4 = readout("Label4", this);
    Twips::place(Label4, 1200, 720, 1695, 375);
    Label6 = label(QStringLiteral("Download Date:"), "Label6", this);
    Twips::place(Label6, 120, 1440, 1215, 255);
    Text1 = textBox("Text1", this);
    Twips::place(Text1, 1320, 1440, 1095, 375);
    Label5 = label(QStringLiteral("Download Time:"), "Label5", this);
    Twips::place(Label5, 120, 1920, 1215, 255);
    Text2 = textBox("Text2", this);
    Twips::place(Text2, 1320, 1920, 1095, 375);

    Check1 = checkBox(QStringLiteral(".txt Format"), "Check1", this);
    Twips::place(Check1, 3000, 240, 1095, 255);
    Check1->setChecked(true);
    Check2 = checkBox(QStringLiteral(".tle Format"), "Check2", this);
    Twips::place(Check2, 3000, 600, 1095, 255);
    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    Twips::place(List1, 2520, 1200, 1575, 2400);
    List1->setSelectionMode(QAbstractItemView::ExtendedSelection);

    Label8 = label(QString(), "Label8", this);
    Twips::place(Label8, 4200, 120, 3015, 1455);
    Label8->setWordWrap(true);
    Label8->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label7 = label(QStringLiteral("Download Target"), "Label7", this);
    Twips::place(Label7, 4560, 1560, 2055, 255);
    Text3 = textBox("Text3", this);
    Twips::place(Text3, 4320, 1920, 2055, 285);
    Command5 = button(QStringLiteral("Select"), "Command5", this);
    Twips::place(Command5, 6480, 1920, 735, 255);
    Command3 = button(QStringLiteral("Set Download Time"), "Command3", this);
    Twips::place(Command3, 4200, 2280, 1335, 495);
    Command1 = button(QStringLiteral("Cancel Set Download"), "Command1", this);
    Twips::place(Command1, 5640, 2280, 1335, 495);
    Command4 = button(QStringLiteral("Return to main window"), "Command4", this);
    Twips::place(Command4, 4560, 2880, 1935, 375);
    Check3 = checkBox(QStringLiteral("Repeat every day"), "Check3", this);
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
    Command2 = button(QStringLiteral("Today"), "Command2", this);
    Twips::place(Command2, 480, 3600, 735, 375);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(TickMs);
    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setInterval(TickMs);

    connect(Timer1, &QTimer::timeout, this, &Form4::Timer1_Timer);
    connect(Timer2, &QTimer::timeout, this, &Form4::Timer2_Timer);
    // A schedule that came due during the user's own download runs as soon as that ends.
    connect(&mainWindow_, &Form1::downloadEnded, this, &Form4::Timer2_Timer);
    // A day clicked, or chosen with the keys and Enter.
    connect(cal1, &QCalendarWidget::clicked, this, &Form4::cal1_Click);
    connect(cal1, &QCalendarWidget::activated, this, &Form4::cal1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form4::Command2_Click);
    Text1->installEventFilter(this);
    // toggled, not clicked: the change a box makes to the other counts as a click there too.
    connect(Check1, &QCheckBox::toggled, this,
            [this](bool checked) { formatBoxChanged(ExtensionChoice::Box::Txt, checked); });
    connect(Check2, &QCheckBox::toggled, this,
            [this](bool checked) { formatBoxChanged(ExtensionChoice::Box::Tle, checked); });
    connect(Command3, &QPushButton::clicked, this, &Form4::Command3_Click);
    connect(Command1, &QPushButton::clicked, this, &Form4::Command1_Click);
    connect(Command4, &QPushButton::clicked, this, &Form4::Command4_Click);
    // The chooser writes into this window's Text3 while this window is visible.
    connect(Command5, &QPushButton::clicked, this, [this] { mainWindow_.Label6_Click(); });
}

void Form4::load()
{
    const QDate today = services_.clock->now().date();
    List1->addItems(CategoryCatalogue::textFileNames());
    Timer1->start();
    Label3->setText(ScheduleTexts::dateText(today));
    Label8->setText(QStringLiteral(
        "Please enter the time & date that you would like the download to take place. Then "
        "select the destination for these files (if you have CDC this will be set to a default, "
        "however you can alter it if wished), and also the TLE's that you want to download at "
        "the set time."));
    Label9->setText(QStringLiteral(
        "Click below to designate the date on which you wish to download the selected TLE files"));
    cal1->setSelectedDate(today);
    // The main window fills its box only after loading this window at start-up: until then
    // the sky-chart program's folder stands, rather than an empty box.
    QString folder = mainWindow_.Text3->text();
    if (folder.isEmpty())
        folder = TargetFolder::shownAtStartup(EllReg::ReadInstallFolder(*services_.settings));
    Text3->setText(folder);
    resumeDaily();
}

void Form4::resumeDaily()
{
    const std::optional<QDateTime> moment = daily_.resume();
    if (!moment)
        return;
    const RepeatingSchedule& stored = daily_.schedule();
    for (int row = 0; row < stored.choices.selected.size() && row < List1->count(); ++row)
        List1->item(row)->setSelected(stored.choices.selected[row]);
    Check1->setChecked(stored.choices.txt);
    Text3->setText(stored.choices.folder);
    Text1->setText(ScheduleTexts::dateText(daily_.shownDate()));
    Text2->setText(ScheduleTexts::clockText(stored.time));
    Check3->setChecked(true);
    arm(*moment);
}

void Form4::Timer1_Timer()
{
    const QDateTime now = services_.clock->now();
    Label4->setText(ScheduleTexts::clockText(now.time()));
    Label3->setText(ScheduleTexts::dateText(now.date()));
}

void Form4::Timer2_Timer()
{
    if (schedule_.takeIfDue(services_.clock->now(), mainWindow_.isDownloading()))
        fire();
}

void Form4::cal1_Click(const QDate& date)
{
    Text1->setText(ScheduleTexts::dateText(date));
}

void Form4::Command2_Click()
{
    cal1->setSelectedDate(services_.clock->now().date());
    cal1_Click(cal1->selectedDate());
}

void Form4::Text1_LostFocus()
{
    const QDate today = services_.clock->now().date();
    if (ScheduleTexts::isTodayWord(Text1->text()))
        Text1->setText(ScheduleTexts::dateText(today));
    // A text that is no date keeps its words, and the calendar its date.
    if (const std::optional<QDate> date = ScheduleTexts::readDate(Text1->text(), today))
        cal1->setSelectedDate(*date);
}

void Form4::formatBoxChanged(ExtensionChoice::Box box, bool checked)
{
    const bool txt = FormatPair::txtChosenAfter(box, checked);
    Check1->setChecked(txt);
    Check2->setChecked(!txt);
}

void Form4::Command3_Click()
{
    const bool daily = Check3->isChecked();
    const ArmingCheck check(Text1->text(), Text2->text(), Text3->text(),
                            !List1->selectedItems().isEmpty(), services_.clock->now(), daily);
    if (check.fault() != ArmingCheck::Fault::None) {
        services_.prompts->inform(ArmingCheck::FaultTitle, check.message());
        return;
    }
    if (!services_.prompts->askOkCancel(
            ArmingCheck::ConfirmTitle,
            ArmingCheck::confirmation(Text2->text(), Text1->text(), daily))) {
        disarm();
        return;
    }
    arm(check.moment());
    if (daily)
        daily_.start(choices(), check.moment());
    else
        daily_.stop();
}

void Form4::Command1_Click()
{
    disarm();
    Text1->clear();
    Text2->clear();
}

void Form4::Command4_Click()
{
    mainWindow_.Text3->setText(Text3->text());
    close();
}

void Form4::arm(const QDateTime& moment)
{
    schedule_.arm(moment);
    Timer2->start();
}

void Form4::disarm()
{
    schedule_.disarm();
    Timer2->stop();
    daily_.stop();
}

ScheduledChoices Form4::choices() const
{
    ScheduledChoices choices;
    for (int row = 0; row < List1->count(); ++row)
        choices.selected << List1->item(row)->isSelected();
    choices.txt = Check1->isChecked();
    choices.tle = Check2->isChecked();
    choices.folder = Text3->text();
    return choices;
}

void Form4::fire()
{
    if (daily_.isOn()) {
        fireDaily();
        return;
    }
    Timer2->stop();
    // Taken before the main window reacts: its extension question runs the event loop, in which
    // this window may be unloaded.
    runInMainWindow(mainWindow_, choices());
}

void Form4::fireDaily()
{
    // Armed for the next day before the download starts, so no tick meanwhile runs it again.
    const bool runs = daily_.takeRun();
    schedule_.arm(daily_.nextMoment());
    Text1->setText(ScheduleTexts::dateText(daily_.nextMoment().date()));
    // The choices armed, as stored: what the boxes show may have been changed since.
    const ScheduledChoices armed = daily_.schedule().choices;
    if (runs)
        runInMainWindow(mainWindow_, armed);
}

void Form4::showEvent(QShowEvent* event)
{
    // Centred on the screen the first time only; afterwards it stays where the user put it.
    if (!centred_) {
        centred_ = true;
        if (const QScreen* shownOn = screen())
            move(shownOn->availableGeometry().center() - rect().center());
    }
    QWidget::showEvent(event);
}

void Form4::closeEvent(QCloseEvent* event)
{
    // Unloading would drop the armed schedule: hidden, it still fires.
    if (Timer2->isActive()) {
        event->ignore();
        hide();
        return;
    }
    Timer1->stop();
    QWidget::closeEvent(event);
}

bool Form4::eventFilter(QObject* watched, QEvent* event)
{
    // Focus that goes to another window or a pop-up menu comes back to the box: the box has
    // not been left.
    if (watched == Text1 && event->type() == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            Text1_LostFocus();
    }
    return QWidget::eventFilter(watched, event);
}
