#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace ostrel {

// Where the data editor window opens: beside the entry window, on the side where the screen
// has room for it, else below it, so that it covers nothing of the entry window. Where it fits
// none of these, it lies wholly on the screen where it covers the least of the entry window.
class EditorPlacement
{
public:
    // The top left corner of an editor frame of editorSize, given the entry window's frame and
    // the screen's available area; the frame lies wholly in that area where it fits at all.
    static QPoint beside(const QRect& entryFrame, const QSize& editorSize, const QRect& room);
};

} // namespace ostrel
