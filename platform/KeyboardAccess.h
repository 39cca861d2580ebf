#pragma once

#include <QPoint>

class QAbstractButton;
class QCalendarWidget;
class QWidget;

// Keys that the windows share, so that a keyboard alone reaches what the mouse does. Those that
// open or close a window act once for each press, however long the key is held (KeyRepeats).
namespace KeyboardAccess {

// Escape closes the window, as its close box does.
void closeOnEscape(QWidget* window);

// Enter in `control` presses `button`; the control never sees the key.
void pressOnEnter(QWidget* control, QAbstractButton* button);

// The calendar's buttons of its month and year, which only the mouse reaches in Qt's calendar,
// become Tab stops with names; the grid of days, where its focus goes, is named `name`.
void openUpCalendar(QCalendarWidget* calendar, const QString& name);

// Shift+F10 in `window` asks the control that has the focus for its menu, as the Menu key does.
void shiftF10OpensMenus(QWidget* window);

// Where a menu asked for from the keyboard (the Menu key, Shift+F10) opens for the control that
// has the focus: at its current entry where it lists entries, else at its middle. In global
// coordinates.
QPoint menuPlace(const QWidget* control);

} // namespace KeyboardAccess
