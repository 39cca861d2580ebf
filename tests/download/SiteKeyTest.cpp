#include "SiteKey.h"
#include "QStringPrinting.h"

#include <gtest/gtest.h>

// The site counts a group once, whatever form and spelling a request names it in; another
// group, site or port is counted apart.
TEST(SiteKeyTest, TheSameGroupOfTheSameSiteWhateverTheSpelling)
{
    const QString amateur = "https://celestrak.org/NORAD/elements/gp.php?GROUP=amateur&FORMAT=csv";
    const struct
    {
        const char* address;
        bool same;
    } cases[] = {
        {"https://celestrak.org/NORAD/elements/gp.php?GROUP=amateur&FORMAT=tle", true},
        {"https://celestrak.org/NORAD/elements/gp.php?FORMAT=json&GROUP=amateur", true},
        {"https://CelesTrak.ORG:443/NORAD/elements/gp.php?group=AMATEUR&format=csv", true},
        {"https://celestrak.org/NORAD/elements/gp.php?GROUP=amateur", true},
        {"https://celestrak.org/NORAD/elements/gp.php?GROUP=weather&FORMAT=csv", false},
        {"https://celestrak.org:8443/NORAD/elements/gp.php?GROUP=amateur&FORMAT=csv", false},
        {"https://example.org/NORAD/elements/gp.php?GROUP=amateur&FORMAT=csv", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SiteKey::of(c.address) == SiteKey::of(amateur), c.same) << c.address;
}

TEST(SiteKeyTest, AnAddressWithoutAGroupIsKeyedByItsPathAndOtherParameters)
{
    const SiteKey file = SiteKey::of("http://site.example/NORAD/elements/amateur.txt");
    EXPECT_EQ(file.site, "site.example:80");
    EXPECT_EQ(file.group, "/NORAD/elements/amateur.txt");
    EXPECT_FALSE(file == SiteKey::of("http://site.example/NORAD/elements/weather.txt"));
    // Other queries of the same path are other answers; their order and form count for nothing.
    EXPECT_TRUE(SiteKey::of("http://s.example/gp.php?SPECIAL=gpz&FORMAT=csv&X=1") ==
                SiteKey::of("http://s.example/gp.php?x=1&special=gpz"));
    EXPECT_FALSE(SiteKey::of("http://s.example/gp.php?SPECIAL=gpz") ==
                 SiteKey::of("http://s.example/gp.php?SPECIAL=decaying"));
}
