#include "FormatPair.h"

#include <gtest/gtest.h>

// Unlike the main window's boxes, where clearing ".txt" keeps it, either box cleared hands the
// choice to the other.
TEST(FormatPairTest, EitherBoxTakesTheOtherAlong)
{
    using Box = FileExtension;
    const struct
    {
        Box box;
        bool checked;
        bool txtAfter;
    } cases[] = {
        {Box::Txt, true, true},
        {Box::Txt, false, false},
        {Box::Tle, true, false},
        {Box::Tle, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.box == Box::Txt ? "Check1 " : "Check2 ")
                                        << (c.checked ? "checked" : "cleared"));
        EXPECT_EQ(FormatPair::chosenAfter(c.box, c.checked),
                  c.txtAfter ? FileExtension::Txt : FileExtension::Tle);
    }
}
