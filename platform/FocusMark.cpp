/*
 * Draws a coloured frame around whichever control has the focus in a window. The mark is a
 * mouse-transparent child of the window. On every application focus change it follows the window's
 * focus widget, watches that control's move, resize, show and hide events through an event filter,
 * and places itself just outside it, clipped to the window.
 */
#include "FocusMark.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>

void FocusMark::showIn(QWidget* window)
{
    // The mark is parented to the window, which owns it and deletes it.
    new FocusMark(window);
}

FocusMark::FocusMark(QWidget* window) : QWidget(window)
{
    setObjectName(QStringLiteral("focusMark"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
    // The window keeps its focus control while another window is active: the mark stays.
    connect(qApp, &QApplication::focusChanged, this,
            [this, window] { follow(window->focusWidget()); });
}

void FocusMark::follow(QWidget* focused)
{
    if (focused == followed_)
        return;
    if (followed_)
        followed_->removeEventFilter(this);
    // When the window itself has the focus there is nothing to follow, and place hides the mark.
    followed_ = focused && focused != parentWidget() ? focused : nullptr;
    if (followed_)
        followed_->installEventFilter(this);
    place();
}

bool FocusMark::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == followed_) {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
            place();
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void FocusMark::place()
{
    QWidget* window = parentWidget();
    if (!followed_ || !followed_->isVisibleTo(window)) {
        hide();
        return;
    }
    // Just outside the control, so that the frame hides none of it; the window's edge cuts it.
    const QRect around = QRect(followed_->mapTo(window, QPoint(0, 0)), followed_->size())
                             .adjusted(-Width, -Width, Width, Width)
                             .intersected(window->rect());
    setGeometry(around);
    raise();
    show();
    update();
}

void FocusMark::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(QPen(Colour, Width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    // The rectangle is inset by half the pen width, so the whole stroke falls inside the widget.
    painter.drawRect(QRectF(rect()).adjusted(Width / 2.0, Width / 2.0, -Width / 2.0, -Width / 2.0));
}
