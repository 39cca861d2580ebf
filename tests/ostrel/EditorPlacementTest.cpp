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
};

class Placement : public ::testing::TestWithParam<PlacementCase>
{
};
} // namespace

TEST_P(Placement, IsBesideTheEntryWindowWhereItFitsElseBelow)
{
    const PlacementCase& c = GetParam();
    const QPoint at = EditorPlacement::beside(c.entry, Editor, c.room);
    EXPECT_EQ(at, c.at) << at.x() << ", " << at.y();
    EXPECT_FALSE(QRect(at, Editor).intersects(c.entry)) << "it covers the entry window";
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
        // A window centred on the screens of most laptops has room on neither side.
        PlacementCase{"BelowOn1280", QRect(0, 0, 1280, 984), QRect(440, 325, 400, 333), {440, 658}},
        PlacementCase{"BelowOn1366", QRect(0, 0, 1366, 728), QRect(483, 197, 400, 333), {483, 530}},
        PlacementCase{"BelowMovedSidewaysOntoTheScreen",
                      QRect(0, 0, 1000, 700),
                      QRect(500, 0, 400, 333),
                      {412, 333}},
        PlacementCase{
            "BelowEvenPastTheFoot", QRect(0, 0, 1280, 768), QRect(440, 400, 400, 333), {440, 733}},
        PlacementCase{
            "BesideMovedUpToFit", QRect(0, 0, 1920, 768), QRect(100, 500, 400, 333), {500, 328}},
        PlacementCase{"OnASecondScreen",
                      QRect(1920, 24, 1280, 1000),
                      QRect(2360, 300, 400, 333),
                      {2360, 633}}),
    [](const auto& info) { return std::string(info.param.name); });
