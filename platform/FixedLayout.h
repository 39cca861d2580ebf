#pragma once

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

// A caption that shows empty: X11 shows the program's name for an empty one.
void setEmptyCaption(QWidget* window);

} // namespace FixedLayout
