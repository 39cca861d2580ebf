#pragma once

#include <QPoint>

class QAbstractButton;
class QWidget;

// Keys that the windows share, so that a keyboard alone reaches what the mouse does.
namespace KeyboardAccess {

// Escape closes the window, as its close box does.
void closeOnEscape(QWidget* window);

// Enter in `control` presses `button`.
void pressOnEnter(QWidget* control, QAbstractButton* button);

// Where a menu asked for from the keyboard (the Menu key, Shift+F10) opens for the control that
// has the focus: at its current entry where it lists entries, else at its middle. In global
// coordinates.
QPoint menuPlace(const QWidget* control);

} // namespace KeyboardAccess
