#include "EditorPlacement.h"

#include <algorithm>
#include <initializer_list>
#include <limits>
#include <utility>
#include <vector>

namespace ostrel {

namespace {
// The start of a span of length within [low, high], as near to wanted as it goes; low when the
// span is longer than the room.
int within(int wanted, int length, int low, int high)
{
    return std::max(low, std::min(wanted, high + 1 - length));
}

// How much of an area of the entry window an editor frame covers.
qint64 coverage(const QRect& editor, const QRect& area)
{
    const QRect covered = editor.intersected(area);
    return covered.isEmpty() ? 0 : qint64(covered.width()) * covered.height();
}
} // namespace

QPoint EditorPlacement::beside(const QRect& entryFrame, const QList<QRect>& controls,
                               const QSize& editorSize, const QRect& room)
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

    // It fits neither beside nor below: wholly on the screen, leaving the controls uncovered if
    // any place does, else covering the least of them, and then the least of the entry window.
    // The covered areas change slope only where an edge of the editor meets an edge of the entry
    // window, of a control or of the screen, so the least lies at such places; the ones nearest
    // the places above come first and win a tie.
    std::vector<int> xs{left, within(entryFrame.right() + 1, width, room.left(), room.right()),
                        within(entryFrame.left() - width, width, room.left(), room.right()),
                        room.left(), within(room.right(), width, room.left(), room.right())};
    std::vector<int> ys{within(entryFrame.bottom() + 1, height, room.top(), room.bottom()),
                        within(entryFrame.top() - height, height, room.top(), room.bottom()), top,
                        room.top(), within(room.bottom(), height, room.top(), room.bottom())};
    for (const QRect& control : controls) {
        for (const int x : {control.left() - width, control.right() + 1, control.left(),
                            control.right() + 1 - width})
            xs.push_back(within(x, width, room.left(), room.right()));
        for (const int y : {control.top() - height, control.bottom() + 1, control.top(),
                            control.bottom() + 1 - height})
            ys.push_back(within(y, height, room.top(), room.bottom()));
    }
    QPoint best;
    std::pair<qint64, qint64> least{std::numeric_limits<qint64>::max(), 0};
    for (const int y : ys) {
        for (const int x : xs) {
            const QRect editor(QPoint(x, y), editorSize);
            qint64 coveredControls = 0;
            for (const QRect& control : controls)
                coveredControls += coverage(editor, control);
            const std::pair<qint64, qint64> covered{coveredControls, coverage(editor, entryFrame)};
            if (covered < least) {
                least = covered;
                best = QPoint(x, y);
            }
        }
    }
    return best;
}

} // namespace ostrel
