/*
 * Checks CollapseAdjacentDuplicates, which edits a list in place in one forward pass. A run of n
 * equal neighbours keeps n/2 rounded up, and comparison is case-sensitive. An empty last entry
 * goes, while of two empty entries at the end one stays.
 */
#include "CollapseAdjacentDuplicates.h"

#include <gtest/gtest.h>

struct CollapseCase
{
    const char* name;
    QStringList in;
    QStringList out;
};

class Collapse : public ::testing::TestWithParam<CollapseCase>
{
};

TEST_P(Collapse, OneForwardPass)
{
    QStringList lines = GetParam().in;
    CollapseAdjacentDuplicates(lines);
    EXPECT_EQ(lines, GetParam().out);
}

// Runs of 2, 3, 4 and 5 keep 1, 2, 2 and 3. A leading pair of empty lines, as a list file begins,
// keeps one.
INSTANTIATE_TEST_SUITE_P(
    Cases, Collapse,
    ::testing::Values(CollapseCase{"Empty", {}, {}},
                      CollapseCase{"TwoBecomeOne", {"A", "A", "B"}, {"A", "B"}},
                      CollapseCase{"ThreeBecomeTwo", {"A", "A", "A", "B"}, {"A", "A", "B"}},
                      CollapseCase{"FourBecomeTwo", {"A", "A", "A", "A", "B"}, {"A", "A", "B"}},
                      CollapseCase{"FiveBecomeThree", {"A", "A", "A", "A", "A"}, {"A", "A", "A"}},
                      CollapseCase{"NotAdjacentStay", {"A", "B", "A", "B"}, {"A", "B", "A", "B"}},
                      CollapseCase{"CaseSensitive", {"a", "A"}, {"a", "A"}},
                      CollapseCase{"EmptyLastEntryGoes", {"A", ""}, {"A"}},
                      CollapseCase{"TwoEmptyAtEndLeaveOne", {"A", "", ""}, {"A", ""}},
                      CollapseCase{
                          "LeadInOfAListFile", {"", "", "title", "1 X"}, {"", "title", "1 X"}},
                      CollapseCase{"EmptyInsideStays", {"A", "", "B"}, {"A", "", "B"}}),
    [](const auto& info) { return std::string(info.param.name); });
