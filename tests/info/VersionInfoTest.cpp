/*
 * Checks that versionLine pads a missing minor or revision part with 0, so "2" gives "Version
 * 2.0.0". Also checks that ofThisBuild carries the program's title, version and credit texts.
 */
#include "VersionInfo.h"
#include "QStringPrinting.h"

#include <gtest/gtest.h>

namespace {

TEST(VersionInfoTest, VersionLineGivesMajorMinorAndRevisionInDecimal)
{
    // The cases go from three parts down to one, so each missing part is shown defaulting to 0.
    const struct
    {
        const char* version;
        const char* line;
    } cases[] = {
        {"2.0.0", "Version 2.0.0"},
        {"2.0", "Version 2.0.0"},
        {"2", "Version 2.0.0"},
        {"3.12.105", "Version 3.12.105"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(VersionInfo::ofVersion(c.version).versionLine(), c.line) << c.version;
}

TEST(VersionInfoTest, ThisBuildIsQuorvelVersionTwoWithItsCredits)
{
    const VersionInfo info = VersionInfo::ofThisBuild();
    EXPECT_EQ(info.title, "Quorvel");
    EXPECT_EQ(info.versionLine(), "Version 2.0.0");
    EXPECT_TRUE(info.copyright.contains("Quorvel"));
    EXPECT_TRUE(info.comments.contains("Quorvel project"));
}

} // namespace
