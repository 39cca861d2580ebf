#include "QuorvelConfig.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(QuorvelConfig, DefaultsWithoutAFile)
{
    const QuorvelConfig config = QuorvelConfig::load("/no/such/folder/quorvel.ini");
    EXPECT_EQ(config.categoryAddress,
              "https://celestrak.org/NORAD/elements/gp.php?GROUP={category}&FORMAT=tle");
    EXPECT_EQ(config.combinedAddress,
              "https://celestrak.org/NORAD/elements/gp.php?GROUP=active&FORMAT=tle");
    EXPECT_EQ(config.httpLimits().connectTimeoutMs, 30'000);
    EXPECT_EQ(config.httpLimits().stallTimeoutMs, 60'000);
}

TEST(QuorvelConfig, ReadsTheDownloadSection)
{
    QTemporaryDir temp;
    QFile ini(temp.filePath("quorvel.ini"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[download]\n"
              "CategoryAddress=http://site.example/NORAD/elements/{file}\n"
              "CombinedAddress=http://second.example/files/SPACE/ALLDAT.TLE\n"
              "ConnectTimeoutSeconds=5\n"
              "StallTimeoutSeconds=0\n");
    ini.close();

    const QuorvelConfig config = QuorvelConfig::load(ini.fileName());
    EXPECT_EQ(config.categoryAddress, "http://site.example/NORAD/elements/{file}");
    EXPECT_EQ(config.combinedAddress, "http://second.example/files/SPACE/ALLDAT.TLE");
    EXPECT_EQ(config.httpLimits().connectTimeoutMs, 5'000);
    EXPECT_EQ(config.httpLimits().stallTimeoutMs, 60'000); // not a usable time-out
}

TEST(QuorvelConfig, ClampsTimeOutsTooLongForATimer)
{
    QTemporaryDir temp;
    QFile ini(temp.filePath("quorvel.ini"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[download]\n"
              "ConnectTimeoutSeconds=3000000\n"
              "StallTimeoutSeconds=99999999999999\n");
    ini.close();

    const HttpLimits limits = QuorvelConfig::load(ini.fileName()).httpLimits();
    EXPECT_EQ(limits.connectTimeoutMs, 2'147'483'000);
    EXPECT_EQ(limits.stallTimeoutMs, 2'147'483'000);
}
