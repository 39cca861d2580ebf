#include "EditorPlacement.h"

#include <algorithm>
#include <initializer_list>
#include <limits>

namespace ostrel {

namespace {
// The start of a span of length within [low, high], as near to wanted as it goes; low when the
// span is longer than the room.
int within(int wanted, int length, int low, int high)
{
    return std::max(low, std::min(wanted, high + 1 - length));
}

// How much of the entry window an editor frame covers.
qint64 coverage(const QRect& editor, const QRect& entryFrame)
{
    const QRect covered = editor.intersected(entryFrame);
    return covered.isEmpty() ? 0 : qint64(covered.width()) * covered.height();
}
} // namespace

QPoint EditorPlacement::beside(const QRect& entryFrame, const QSize& editorSize, const QRect& room)
{
    const int width = editorSize.width();
    const int height = editorSize.height();
    // Beside the entry window it may move up or down freely: it covers nothing there.
    const int top = within(entryFrame.top(), height, room.top(), room.bottom());
    if (entryFrame.right() + width <= room.right())
        return QPoint(entryFrame.right() + 1, top);
    if (entryFrame.left() - width >= room.left())
        return QPoint(entryFrame.left() - width, top);
    const int left = within(entryFrame.left(), width, room.left(), room.right());
    if (entryFrame.bottom() + height <= room.bottom())
        return QPoint(left, entryFrame.bottom() + 1);

    // It fits neither beside nor below: wholly on the screen, where it covers the least of the
    // entry window. The least lies at an edge of the screen or of the entry window, so those
    // places are tried, the ones nearest the places above first.
    const auto xs = {left, within(entryFrame.right() + 1, width, room.left(), room.right()),
                     within(entryFrame.left() - width, width, room.left(), room.right()),
                     room.left(), within(room.right(), width, room.left(), room.right())};
    const auto ys = {within(entryFrame.bottom() + 1, height, room.top(), room.bottom()),
                     within(entryFrame.top() - height, height, room.top(), room.bottom()), top,
                     room.top(), within(room.bottom(), height, room.top(), room.bottom())};
    QPoint best;
    qint64 least = std::numeric_limits<qint64>::max();
    for (const int y : ys) {
        for (const int x : xs) {
            const qint64 covered = coverage(QRect(QPoint(x, y), editorSize), entryFrame);
            if (covered < least) {
                least = covered;
                best = QPoint(x, y);
            }
        }
    }
    return best;
}

} // namespace ostrel
