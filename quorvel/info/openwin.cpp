#include "openwin.h"

#include "FixedLayout.h"
#include "FocusMark.h"
#include "InfoPictures.h"
#include "InfoTexts.h"
#include "Twips.h"
#include "VersionInfo.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

namespace {
// A caption over the background picture: cyan, bold, centred; it grows to fit its text from its
// left and top.
QLabel* caption(const char* name, double pointSize, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setAlignment(Qt::AlignCenter);
    label->setTextFormat(Qt::PlainText);
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    font.setBold(true);
    font.setPointSizeF(pointSize);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor(0, 255, 255));
    label->setPalette(palette);
    label->setAutoFillBackground(false);
    return label;
}
} // namespace

openwin::openwin(QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("openwin"));
    setAttribute(Qt::WA_DeleteOnClose);
    FixedLayout::setEmptyCaption(this);
    FixedLayout::prepareWindow(this, Qt::black, 7185, 5415);
    setFixedSize(size());
    background_ = InfoPictures::nightSky(size());

    imgLogo = new QLabel(this);
    imgLogo->setObjectName(QStringLiteral("imgLogo"));
    Twips::place(imgLogo, 120, 240, 1935, 2265);
    imgLogo->setPixmap(InfoPictures::emblem(imgLogo->size()));

    lblProductName = caption("lblProductName", 15.75, this);
    Twips::place(lblProductName, 2520, 600, 1200, 360);
    lblVersion = caption("lblVersion", 12, this);
    Twips::place(lblVersion, 3960, 1200, 885, 285);
    Label1 = caption("Label1", 8.25, this);
    Twips::place(Label1, 4200, 1800, 525, 210);
    lblCopyright = caption("lblCopyright", 8.25, this);
    Twips::place(lblCopyright, 3840, 2280, 825, 210);

    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Twips::place(Label2, 120, 2640, 6975, 2175);
    Label2->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label2->setTextFormat(Qt::PlainText);
    Label2->setWordWrap(true);
    Label2->setFrameShape(QFrame::Box);
    QFont noteFont = Label2->font();
    noteFont.setPointSizeF(9.75);
    Label2->setFont(noteFont);
    QPalette notePalette = Label2->palette();
    notePalette.setColor(QPalette::WindowText, QColor(0, 192, 192));
    notePalette.setColor(QPalette::Window, QColor(0, 0, 64));
    Label2->setPalette(notePalette);
    Label2->setAutoFillBackground(true);

    Command1 = new QPushButton(tr("Continue opening program"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Twips::place(Command1, 2640, 4920, 2175, 375);
    // Fonts here run wider than the one the layout was drawn for: the button grows to its
    // caption rather than cut it.
    FixedLayout::widenToFit(Command1);
    // Enter presses the focused button too, as Space does.
    Command1->setAutoDefault(true);
    connect(Command1, &QPushButton::clicked, this, &openwin::Command1_Click);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(4000);
    connect(Timer1, &QTimer::timeout, Command1, [this] { Command1->setEnabled(true); });

    // Key preview: the window sees every key before the control that has the focus.
    installEventFilter(this);
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);

    // The caption shows empty; a screen reader names the window all the same.
    setAccessibleName(tr("Quorvel splash"));
    FocusMark::showIn(this);
    load();
}

void openwin::load()
{
    setWindowState(Qt::WindowNoState);
    const VersionInfo version = VersionInfo::ofThisBuild();
    lblVersion->setText(version.versionLine());
    lblProductName->setText(version.title);
    lblCopyright->setText(version.copyright);
    Label1->setText(version.comments);
    Label2->setText(InfoTexts::splashNote());
    for (QLabel* label : {lblProductName, lblVersion, Label1, lblCopyright})
        label->adjustSize();
    const QRect whole = screen()->geometry();
    move(whole.x() + whole.width() / 2 - width() / 2,
         whole.y() + whole.height() / 2 - height() / 2);
}

void openwin::showAtStart()
{
    onlyWindow_ = true;
    showInFront();
}

void openwin::showFromMenu()
{
    showInFront();
    Timer1->start();
}

void openwin::showInFront()
{
    show();
    raise();
    activateWindow();
}

void openwin::Command1_Click()
{
    // Hidden, not unloaded: the tray menu shows it again as it is.
    hide();
    onlyWindow_ = false;
    emit continueRequested();
}

bool openwin::eventFilter(QObject* watched, QEvent* event)
{
    // Keys that type nothing (Shift, the arrows, F1) leave the window alone. Enter and Space
    // press the focused button, as on any button; any other key that types a character unloads
    // the window and never reaches the focused control.
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool pressesButton =
        key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_Space;
    if (pressesButton && watched == Command1)
        return false;
    // Tab and Shift+Tab move the focus, as on every window: they are the keyboard's first keys.
    if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)
        return false;
    if (!key->text().isEmpty()) {
        close();
        return true;
    }
    return false;
}

void openwin::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    if (onlyWindow_) {
        onlyWindow_ = false;
        emit endRequested();
    }
}

void openwin::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, background_);
}
