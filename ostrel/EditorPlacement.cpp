#include "EditorPlacement.h"

#include <algorithm>

namespace ostrel {

namespace {
// The start of a span of length within [low, high], as near to wanted as it goes; low when the
// span is longer than the room.
int within(int wanted, int length, int low, int high)
{
    return std::max(low, std::min(wanted, high + 1 - length));
}
} // namespace

QPoint EditorPlacement::beside(const QRect& entryFrame, const QSize& editorSize, const QRect& room)
{
    // Beside the entry window it may move up or down freely: it covers nothing there.
    const int top = within(entryFrame.top(), editorSize.height(), room.top(), room.bottom());
    if (entryFrame.right() + editorSize.width() <= room.right())
        return QPoint(entryFrame.right() + 1, top);
    if (entryFrame.left() - editorSize.width() >= room.left())
        return QPoint(entryFrame.left() - editorSize.width(), top);
    // Below may run off the screen's foot; moving up would cover the buttons.
    return QPoint(within(entryFrame.left(), editorSize.width(), room.left(), room.right()),
                  entryFrame.bottom() + 1);
}

} // namespace ostrel
