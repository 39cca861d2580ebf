/*
 * Wires keyboard routes into windows and controls: Escape and Shift+F10 become window-wide
 * shortcuts owned by the window, and Enter is taken by a filter object parented to its control, so
 * each lives as long as what it serves. The Enter filter asks KeyRepeats whether a press repeats a
 * held key, so holding Enter presses the button only once. Qt's calendar gets Tab stops and spoken
 * names for its navigation buttons. Shift+F10 places its context-menu event with menuPlace.
 */
#include "KeyboardAccess.h"

#include "KeyRepeats.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCalendarWidget>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QShortcut>
#include <QToolButton>
#include <QWidget>

namespace {
// Takes the Enter key from a control, pressing a button for each press of the key.
class EnterPresses : public QObject
{
public:
    EnterPresses(QWidget* control, QAbstractButton* button) : QObject(control), button_(button)
    {
        control->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Only presses are handled here; releases and all other events reach the control
        // unchanged.
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        const auto* key = static_cast<const QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        // Enter with Shift, Ctrl or Alt stays with the control. Masking out KeypadModifier lets
        // the keypad's Enter count like Return.
        if (!enter || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        // The key is swallowed even when it is a repeat, so the control never sees Enter while it
        // is held, and the button is clicked just once.
        if (!KeyRepeats::isRepeat(*key))
            button_->click();
        return true;
    }

private:
    QAbstractButton* button_;
};
} // namespace

namespace KeyboardAccess {

void closeOnEscape(QWidget* window)
{
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), window);
    // Fires wherever the focus is inside this window, and never from another window.
    escape->setContext(Qt::WindowShortcut);
    QObject::connect(escape, &QShortcut::activated, window, &QWidget::close);
}

void pressOnEnter(QWidget* control, QAbstractButton* button)
{
    new EnterPresses(control, button);
}

void openUpCalendar(QCalendarWidget* calendar, const QString& name)
{
    calendar->setAccessibleName(name);
    // The focus proxy is the widget that actually takes the focus, so it is given the same name,
    // which is what is announced.
    if (QWidget* days = calendar->focusProxy())
        days->setAccessibleName(name);
    const struct
    {
        const char* objectName;
        const char* accessibleName;
    } buttons[] = {{"qt_calendar_prevmonth", QT_TRANSLATE_NOOP("KeyboardAccess", "Previous month")},
                   {"qt_calendar_monthbutton", QT_TRANSLATE_NOOP("KeyboardAccess", "Month")},
                   {"qt_calendar_yearbutton", QT_TRANSLATE_NOOP("KeyboardAccess", "Year")},
                   {"qt_calendar_nextmonth", QT_TRANSLATE_NOOP("KeyboardAccess", "Next month")}};
    for (const auto& button : buttons) {
        // These are the object names Qt's calendar gives its buttons; a button that is not found
        // is skipped.
        auto* found = calendar->findChild<QToolButton*>(QLatin1String(button.objectName));
        if (!found)
            continue;
        // StrongFocus puts the button in the Tab order as well as letting a click focus it.
        found->setFocusPolicy(Qt::StrongFocus);
        // The month and year buttons show the month and year: those stay their names.
        if (found->text().isEmpty())
            found->setAccessibleName(
                QCoreApplication::translate("KeyboardAccess", button.accessibleName));
    }
}

void shiftF10OpensMenus(QWidget* window)
{
    auto* shiftF10 = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10), window);
    shiftF10->setContext(Qt::WindowShortcut);
    QObject::connect(shiftF10, &QShortcut::activated, window, [window] {
        // With nothing focused inside the window, the window itself is asked.
        QWidget* focused = window->focusWidget() ? window->focusWidget() : window;
        const QPoint place = menuPlace(focused);
        // Travels up to the parents as far as no control takes it, as the Menu key's does.
        QContextMenuEvent ask(QContextMenuEvent::Keyboard, focused->mapFromGlobal(place), place);
        // sendEvent delivers the event before it returns, so the stack-held event outlives its
        // handling.
        QApplication::sendEvent(focused, &ask);
    });
}

QPoint menuPlace(const QWidget* control)
{
    if (const auto* view = qobject_cast<const QAbstractItemView*>(control)) {
        const QRect entry = view->visualRect(view->currentIndex());
        // An invalid rectangle (no current index), or an entry scrolled out of the viewport, falls
        // through to the control's middle.
        if (entry.isValid() && view->viewport()->rect().intersects(entry))
            return view->viewport()->mapToGlobal(entry.center());
    }
    // The control's centre, mapped from its own coordinates to global ones.
    return control->mapToGlobal(control->rect().center());
}

} // namespace KeyboardAccess
