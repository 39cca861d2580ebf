#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace ostrel {

// Where the data editor window opens: beside the entry window, on the side where the screen
// has room for it, else below it, so that it covers nothing of the entry window. Where it fits
// none of these, it lies wholly on the screen where it leaves the entry window's controls (its
// name box and buttons) uncovered, covering the least of the rest; where no place does, where it
// covers the least of those controls.
class EditorPlacement
{
public:
    // The top left corner of an editor frame of editorSize, given the entry window's frame, the
    // places of its controls that are to stay in sight, and the screen's available area, all in
    // screen coordinates; the frame lies wholly in that area where it fits at all.
    static QPoint beside(const QRect& entryFrame, const QList<QRect>& controls,
                         const QSize& editorSize, const QRect& room);
};

} // namespace ostrel
