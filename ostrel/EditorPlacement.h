#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace ostrel {

// Where the data editor window opens: beside the entry window, on the side where the screen
// has room for it, and below it where neither side has, so that it never covers the entry
// window's buttons.
class EditorPlacement
{
public:
    // The top left corner of an editor frame of editorSize, given the entry window's frame and
    // the screen's available area.
    static QPoint beside(const QRect& entryFrame, const QSize& editorSize, const QRect& room);
};

} // namespace ostrel
