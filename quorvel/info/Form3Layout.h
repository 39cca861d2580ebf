#pragma once

#include <QRect>
#include <QSize>

// Where Form3 and its controls stand, in twips. Each of the window's three commands gives a new
// layout from the whole screen's size and the layout before it: whatever the command does not
// set is carried over. The label always stays inside the window, above the button.
struct Form3Layout
{
    // The window's outer size, and its place relative to the screen's top-left corner.
    QRect window;
    // Label1 and Command1, in the window's client area.
    QRect label;
    QRect button;

    // As the window is drawn: its client area at 0, 0, and its controls.
    static Form3Layout designed();

    // Where the label may grow to when its text needs more than its height: down to just above
    // the button.
    QRect labelRoom() const;

    Form3Layout about(const QSize& screen) const;
    Form3Layout history(const QSize& screen) const;
    Form3Layout readme(const QSize& screen) const;
};
