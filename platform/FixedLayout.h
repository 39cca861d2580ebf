#pragma once

#include <QMargins>

class QColor;
class QWidget;

// Windows whose controls stand at fixed places given in twips.
namespace FixedLayout {

// Gives the window its background colour, the small 8 point font the layouts were drawn for,
// and its client area in twips.
void prepareWindow(QWidget* window, const QColor& background, int clientWidth, int clientHeight);

// Desktop fonts run wider than the one the layouts were drawn for: a control whose text does not
// fit its place is set smaller, down to 6 points, rather than lose the end of its text.
void fitText(QWidget* control);

// What the window manager's frame adds to a window's client area on each side; nothing until
// the window has first been shown and framed. Layouts that give a window's outer size take it
// off.
QMargins frameMargins(const QWidget* window);

// Grows a control whose caption is wider than its place to its size hint's width, about its
// own centre, where the layout leaves room beside it.
void widenToFit(QWidget* control);

// The width a window needs for the window manager to show its whole title: the title in bold
// beside the window's icon and buttons, each about as wide as the title bar is high.
int titleWidth(const QWidget* window);

// A caption that shows empty: X11 shows the program's name for an empty one.
void setEmptyCaption(QWidget* window);

} // namespace FixedLayout
