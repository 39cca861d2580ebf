#include "Form6.h"

#include "FixedLayout.h"
#include "FocusMark.h"
#include "KeyboardAccess.h"
#include "Twips.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace {
constexpr int CloseWidth = 1215;
constexpr int CloseHeight = 255;
} // namespace

Form6::Form6(QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("Form6"));
    setAttribute(Qt::WA_DeleteOnClose);
    FixedLayout::setEmptyCaption(this);
    FixedLayout::prepareWindow(this, Qt::black, 4500, 4000);

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setTextFormat(Qt::PlainText);
    // Selectable by mouse and keyboard, so the element lines can be copied elsewhere. The text
    // takes the focus when the window opens, so Ctrl+A and Ctrl+C work at once.
    Label1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    Label1->setFocusPolicy(Qt::StrongFocus);
    QPalette palette = Label1->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    Label1->setPalette(palette);
    Label1->setAutoFillBackground(false);

    Command1 = new QPushButton(tr("&Close"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Twips::place(Command1, 0, 0, CloseWidth, CloseHeight);
    QPalette cyan = Command1->palette();
    cyan.setColor(QPalette::Button, QColor(0, 255, 255));
    cyan.setColor(QPalette::ButtonText, Qt::black);
    Command1->setPalette(cyan);
    Command1->setAutoFillBackground(true);
    connect(Command1, &QPushButton::clicked, this, &QWidget::close);

    Label1->setAccessibleDescription(tr("The satellite's element lines and their decoded fields"));
    // The caption shows empty; a screen reader names the window all the same.
    setAccessibleName(tr("TLE breakdown"));
    KeyboardAccess::closeOnEscape(this);
    FocusMark::showIn(this);
}

void Form6::setText(const QString& text)
{
    QString shown = text;
    Label1->setText(shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    Label1->adjustSize();
}

void Form6::layOut()
{
    const int labelWidth = Twips::fromPixels(Label1->width(), this);
    const int labelHeight = Twips::fromPixels(Label1->height(), this);
    const int labelTop = 100;
    // The sizes are the whole window's: the frame takes its share of them.
    laidOutWithFrame_ = FixedLayout::frameMargins(this);
    setFixedSize(
        QSize(Twips::toPixels(labelWidth + 500, this), Twips::toPixels(labelHeight + 1000, this))
            .shrunkBy(laidOutWithFrame_));
    Label1->move(Twips::toPixels(250, this), Twips::toPixels(labelTop, this));
    Command1->move(Twips::toPixels(labelWidth / 2 - CloseWidth / 4, this),
                   Twips::toPixels(labelHeight + labelTop + 300, this));
}

void Form6::showEvent(QShowEvent* event)
{
    layOut();
    if (!centred_) {
        centred_ = true;
        if (const QScreen* shownOn = screen())
            move(shownOn->availableGeometry().center() - rect().center());
    }
    QWidget::showEvent(event);
}

bool Form6::event(QEvent* event)
{
    // Sized around the text on each activation, and again when the window manager's frame
    // becomes known, which comes with a move or an exposure after the window has shown. Told
    // apart before the event is handled: handling another may delete the window (Close).
    const bool activated = event->type() == QEvent::WindowActivate;
    const bool frameMayBeNew = event->type() == QEvent::Move || event->type() == QEvent::Expose;
    const bool handled = QWidget::event(event);
    if ((activated || frameMayBeNew) && isVisible() &&
        (activated || FixedLayout::frameMargins(this) != laidOutWithFrame_))
        layOut();
    return handled;
}
