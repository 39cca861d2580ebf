#include "ostrel/EditorPlacement.h"

#include <gtest/gtest.h>

using ostrel::EditorPlacement;

namespace {
// The entry window is 400 by 333 pixels and the data editor 588 by 440 at 96 dpi.
const QSize Editor(588, 440);

struct PlacementCase
{
    const char* name;
    QRect room;
    QRect entry;
    QPoint at;
    QSize covered = QSize(0, 0); // of the entry window
};

class Placement : public ::testing::TestWithParam<PlacementCase>
{
};
} // namespace

TEST_P(Placement, IsBesideTheEntryWindowWhereItFitsElseBelowElseCoversTheLeastOfIt)
{
    const PlacementCase& c = GetParam();
    const QPoint at = EditorPlacement::beside(c.entry, Editor, c.room);
    EXPECT_EQ(at, c.at) << at.x() << ", " << at.y();
    EXPECT_TRUE(c.room.contains(QRect(at, Editor))) << "it lies partly off the screen";
    const QRect covered = QRect(at, Editor).intersected(c.entry);
    EXPECT_EQ(covered.isEmpty() ? QSize(0, 0) : covered.size(), c.covered);
}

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
        // A window centred on the screens of most laptops has room on neither side, nor below.
        PlacementCase{"OverTheLeastOn1280",
                      QRect(0, 0, 1280, 984),
                      QRect(440, 325, 400, 333),
                      {692, 544},
                      {148, 114}},
        PlacementCase{"OverTheLeastOn1366",
                      QRect(0, 0, 1366, 728),
                      QRect(483, 197, 400, 333),
                      {778, 288},
                      {105, 242}},
        PlacementCase{"Below", QRect(0, 0, 1280, 1100), QRect(440, 325, 400, 333), {440, 658}},
        PlacementCase{"BelowMovedSidewaysOntoTheScreen",
                      QRect(0, 0, 1000, 800),
                      QRect(500, 0, 400, 333),
                      {412, 333}},
        PlacementCase{"OverTheLeastAtTheScreensEdge",
                      QRect(0, 0, 1000, 700),
                      QRect(500, 0, 400, 333),
                      {0, 260},
                      {88, 73}},
        // Neither beside nor below: on the screen, over as little of the entry window as can be.
        PlacementCase{"OverTheLeastOnAShortScreen",
                      QRect(0, 0, 1280, 768),
                      QRect(440, 400, 400, 333),
                      {692, 0},
                      {148, 40}},
        // Centred on a 1280 by 1024 screen with its frame, the editor went to y=731, its
        // buttons off the screen.
        PlacementCase{"OverTheLeastOn1280By1024",
                      QRect(0, 0, 1280, 1024),
                      QRect(440, 345, 400, 386),
                      {692, 0},
                      {148, 95}},
        PlacementCase{"AboveWhereOnlyAboveHasRoom",
                      QRect(0, 0, 1280, 1024),
                      QRect(440, 500, 400, 386),
                      {440, 60}},
        PlacementCase{
            "BesideMovedUpToFit", QRect(0, 0, 1920, 768), QRect(100, 500, 400, 333), {500, 328}},
        PlacementCase{"OnASecondScreen",
                      QRect(1920, 24, 1280, 1000),
                      QRect(2360, 200, 400, 333),
                      {2360, 533}},
        PlacementCase{"OverTheLeastOnASecondScreen",
                      QRect(1920, 24, 1280, 1000),
                      QRect(2360, 300, 400, 333),
                      {2612, 584},
                      {148, 49}}),
    [](const auto& info) { return std::string(info.param.name); });
