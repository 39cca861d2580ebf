#include "ostrel/EditorPlacement.h"

#include <gtest/gtest.h>

using ostrel::EditorPlacement;

namespace {
// The entry window is 400 by 333 pixels and the data editor 588 by 440 at 96 dpi.
const QSize Editor(588, 440);
const QSize EntryClient(400, 333);

// The name box and the three buttons of an entry window of that frame.
QList<QRect> controlsOf(const QRect& entryFrame, const QMargins& frame)
{
    const QPoint client = entryFrame.topLeft() + QPoint(frame.left(), frame.top());
    return {QRect(client + QPoint(88, 8), QSize(305, 19)),
            QRect(client + QPoint(40, 304), QSize(97, 25)),
            QRect(client + QPoint(144, 304), QSize(105, 25)),
            QRect(client + QPoint(256, 304), QSize(105, 25))};
}

qint64 areaCovered(const QRect& editor, const QList<QRect>& areas)
{
    qint64 covered = 0;
    for (const QRect& area : areas) {
        const QRect part = editor.intersected(area);
        covered += part.isEmpty() ? 0 : qint64(part.width()) * part.height();
    }
    return covered;
}

struct PlacementCase
{
    const char* name;
    QRect room;
    QRect entry;
    QPoint at;
    QSize covered = QSize(0, 0); // of the entry window
    qint64 controlsCovered = 0;  // only where no place on the screen leaves them all in sight
    QMargins frame = QMargins(); // of both windows, around their client areas
};

class Placement : public ::testing::TestWithParam<PlacementCase>
{
};
} // namespace

TEST_P(Placement, IsBesideTheEntryWindowWhereItFitsElseBelowElseClearOfItsControls)
{
    const PlacementCase& c = GetParam();
    ASSERT_EQ(c.entry.size(), EntryClient.grownBy(c.frame)) << "a case of another window";
    const QList<QRect> controls = controlsOf(c.entry, c.frame);
    const QSize editorFrame = Editor.grownBy(c.frame);
    const QPoint at = EditorPlacement::beside(c.entry, controls, editorFrame, c.room);
    EXPECT_EQ(at, c.at) << at.x() << ", " << at.y();
    const QRect editor(at, editorFrame);
    EXPECT_TRUE(c.room.contains(editor)) << "it lies partly off the screen";
    const QRect covered = editor.intersected(c.entry);
    EXPECT_EQ(covered.isEmpty() ? QSize(0, 0) : covered.size(), c.covered);
    EXPECT_EQ(areaCovered(editor, controls), c.controlsCovered);
}

// Openbox's frame: a border of 1 and a title bar of 20 above, a handle of 5 below.
const QMargins Openbox(1, 20, 1, 5);

INSTANTIATE_TEST_SUITE_P(
    Cases, Placement,
    ::testing::Values(
        PlacementCase{"Right", QRect(0, 0, 1920, 1040), QRect(760, 353, 400, 333), {1160, 353}},
        PlacementCase{
            "RightToTheLastPixel", QRect(0, 0, 1280, 984), QRect(292, 0, 400, 333), {692, 0}},
        PlacementCase{"LeftWhereTheRightLacksRoom",
                      QRect(0, 0, 1280, 984),
                      QRect(800, 100, 400, 333),
                      {212, 100}},
        PlacementCase{
            "LeftToTheFirstPixel", QRect(0, 0, 1280, 984), QRect(588, 0, 400, 333), {0, 0}},
        PlacementCase{"Below", QRect(0, 0, 1280, 1100), QRect(440, 325, 400, 333), {440, 658}},
        PlacementCase{"BelowMovedSidewaysOntoTheScreen",
                      QRect(0, 0, 1000, 800),
                      QRect(500, 0, 400, 333),
                      {412, 333}},
        PlacementCase{"AboveWhereOnlyAboveHasRoom",
                      QRect(0, 0, 1280, 1024),
                      QRect(439, 500, 402, 358),
                      {439, 35},
                      {0, 0},
                      0,
                      Openbox},
        PlacementCase{
            "BesideMovedUpToFit", QRect(0, 0, 1920, 768), QRect(100, 500, 400, 333), {500, 328}},
        PlacementCase{"OnASecondScreen",
                      QRect(1920, 24, 1280, 1000),
                      QRect(2360, 200, 400, 333),
                      {2360, 533}},
        // Neither beside nor below: over the title bar and the top of the notes, above the
        // name box ...
        PlacementCase{"OverTheTitleBarOnly",
                      QRect(0, 0, 1280, 1024),
                      QRect(439, 450, 402, 358),
                      {690, 0},
                      {151, 15},
                      0,
                      Openbox},
        // ... or over the frame below the buttons.
        PlacementCase{"OverTheFrameBelowTheButtons",
                      QRect(0, 0, 1280, 1024),
                      QRect(439, 205, 402, 358),
                      {690, 559},
                      {151, 4},
                      0,
                      Openbox},
        PlacementCase{"ClearOfTheControlsOnASecondScreen",
                      QRect(1920, 24, 1280, 1000),
                      QRect(2359, 480, 402, 358),
                      {2610, 24},
                      {151, 9},
                      0,
                      Openbox},
        // The entry window centred on a 1280 by 1024 screen, as it starts: no place on the
        // screen leaves both the name box and the buttons uncovered, and the least covered is
        // the start of the name box. The least covered of the entry window alone lay over the
        // right button.
        PlacementCase{"OverTheLeastOfTheNameBoxOn1280By1024",
                      QRect(0, 0, 1280, 1024),
                      QRect(440, 353, 402, 358),
                      {0, 0},
                      {150, 112},
                      61 * 19,
                      Openbox},
        PlacementCase{"OverTheLeastOfTheControlsOn1280",
                      QRect(0, 0, 1280, 984),
                      QRect(440, 325, 400, 333),
                      {0, 0},
                      {148, 115},
                      60 * 19},
        PlacementCase{"OverTheLeastOfTheControlsOn1366",
                      QRect(0, 0, 1366, 728),
                      QRect(483, 197, 400, 333),
                      {0, 0},
                      {105, 243},
                      17 * 19},
        PlacementCase{"OverTheLeastOfTheControlsOnAShortScreen",
                      QRect(0, 0, 1280, 768),
                      QRect(440, 400, 400, 333),
                      {0, 0},
                      {148, 40},
                      60 * 19},
        PlacementCase{"OverTheLeastOfTheControlsAtTheScreensEdge",
                      QRect(0, 0, 1000, 700),
                      QRect(500, 0, 400, 333),
                      {0, 260},
                      {88, 73},
                      1200}),
    [](const auto& info) { return std::string(info.param.name); });
