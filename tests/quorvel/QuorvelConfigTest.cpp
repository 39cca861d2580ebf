#include "QuorvelConfig.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// The configuration read from a quorvel.ini holding text.
QuorvelConfig loaded(const QByteArray& text)
{
    QTemporaryDir temp;
    QFile ini(temp.filePath("quorvel.ini"));
    if (!ini.open(QIODevice::WriteOnly) || ini.write(text) != text.size())
        ADD_FAILURE() << "cannot write " << qPrintable(ini.fileName());
    ini.close();
    return QuorvelConfig::load(ini.fileName());
}
} // namespace

TEST(QuorvelConfig, DefaultsWithoutAFile)
{
    const QuorvelConfig config = QuorvelConfig::load("/no/such/folder/quorvel.ini");
    EXPECT_EQ(config.categoryAddress,
              "https://celestrak.org/NORAD/elements/gp.php?GROUP={category}&FORMAT=csv");
    EXPECT_EQ(config.combinedAddress,
              "https://celestrak.org/NORAD/elements/gp.php?GROUP=active&FORMAT=csv");
    EXPECT_EQ(config.sixDigitNumbers, TleWriter::SixDigitNumbers::Letter);
    EXPECT_TRUE(config.problems.isEmpty());
    EXPECT_EQ(config.httpLimits().connectTimeoutMs, 30'000);
    EXPECT_EQ(config.httpLimits().stallTimeoutMs, 60'000);
    EXPECT_EQ(config.httpLimits().answerTimeoutMs, 300'000);
}

TEST(QuorvelConfig, ReadsTheDownloadSection)
{
    const QuorvelConfig config =
        loaded("[download]\n"
               "CategoryAddress=http://site.example/NORAD/elements/{file}\n"
               "CombinedAddress=http://second.example/files/SPACE/ALLDAT.TLE\n"
               "ConnectTimeoutSeconds=5\n"
               "StallTimeoutSeconds=0\n"
               "FileTimeoutSeconds=2\n");
    EXPECT_EQ(config.categoryAddress, "http://site.example/NORAD/elements/{file}");
    EXPECT_EQ(config.combinedAddress, "http://second.example/files/SPACE/ALLDAT.TLE");
    EXPECT_EQ(config.httpLimits().connectTimeoutMs, 5'000);
    EXPECT_EQ(config.httpLimits().stallTimeoutMs, 60'000); // not a usable time-out
    EXPECT_EQ(config.httpLimits().answerTimeoutMs, 2'000);
}

TEST(QuorvelConfig, ClampsTimeOutsTooLongForATimer)
{
    const HttpLimits limits = loaded("[download]\n"
                                     "ConnectTimeoutSeconds=3000000\n"
                                     "StallTimeoutSeconds=99999999999999\n"
                                     "FileTimeoutSeconds=-99999999999999\n")
                                  .httpLimits();
    EXPECT_EQ(limits.connectTimeoutMs, 2'147'483'000);
    EXPECT_EQ(limits.stallTimeoutMs, 2'147'483'000);
    EXPECT_EQ(limits.answerTimeoutMs, 300'000); // not a usable time-out
}

// A comma belongs to the address; a value typed the way Qt keeps binary data is not decoded,
// however large a length it claims, and the setting keeps its default.
TEST(QuorvelConfig, ReadsValuesAsTextAlone)
{
    const QuorvelConfig config =
        loaded("[download]\n"
               "CategoryAddress=http://site.example/gp.php?GROUP={category},x&FORMAT=tle\n"
               "[pages]\n"
               "CatalogueHome=@Variant(\\0\\0\\0\\xb7\xff\xff\xff\xff\xff\xff\xff\xff^)\n"
               "SkyChartHome=@@home\n");
    EXPECT_EQ(config.categoryAddress, "http://site.example/gp.php?GROUP={category},x&FORMAT=tle");
    EXPECT_EQ(config.catalogueHome, "https://celestrak.org");
    EXPECT_EQ(config.skyChartHome, "@home");
}

// A setting that cannot be used keeps its default and is named, with the value it had; an
// address naming no category would save one answer as every category file.
TEST(QuorvelConfig, RefusesSettingsItCannotUseAndSaysWhich)
{
    const QString defaultAddress = QuorvelConfig().categoryAddress;
    struct Case
    {
        const char* lines;
        QString categoryAddress;
        TleWriter::SixDigitNumbers numbers;
        const char* problem; // a part of the one problem named, or none
    };
    const Case cases[] = {
        {"SixDigitNumbers=leave-out\n", defaultAddress, TleWriter::SixDigitNumbers::LeaveOut,
         nullptr},
        {"SixDigitNumbers= Letter \n", defaultAddress, TleWriter::SixDigitNumbers::Letter, nullptr},
        {"SixDigitNumbers=drop\n", defaultAddress, TleWriter::SixDigitNumbers::Letter,
         "SixDigitNumbers in "},
        {"CategoryAddress=http://site.example/elements.csv\n", defaultAddress,
         TleWriter::SixDigitNumbers::Letter,
         "CategoryAddress in %1 (\"http://site.example/elements.csv\") names neither"},
        {"CategoryAddress=\n", defaultAddress, TleWriter::SixDigitNumbers::Letter,
         "CategoryAddress in %1 (\"\") names neither"},
        {"CategoryAddress=http://site.example/{file}\n", "http://site.example/{file}",
         TleWriter::SixDigitNumbers::Letter, nullptr},
    };
    for (const Case& c : cases) {
        QTemporaryDir temp;
        const QString path = temp.filePath("quorvel.ini");
        QFile ini(path);
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write(QByteArray("[download]\n") + c.lines);
        ini.close();
        const QuorvelConfig config = QuorvelConfig::load(path);
        EXPECT_EQ(config.categoryAddress, c.categoryAddress) << c.lines;
        EXPECT_EQ(config.sixDigitNumbers, c.numbers) << c.lines;
        if (!c.problem) {
            EXPECT_TRUE(config.problems.isEmpty()) << c.lines;
            continue;
        }
        ASSERT_EQ(config.problems.size(), 1) << c.lines;
        EXPECT_TRUE(config.problems.front().contains(QString(c.problem).arg(path)))
            << qPrintable(config.problems.front());
    }
}

TEST(QuorvelConfig, ListsFollowTheDownloadsUnlessTurnedOff)
{
    EXPECT_TRUE(QuorvelConfig::load("/no/such/folder/quorvel.ini").followDownloads);
    const struct
    {
        QByteArray written;
        bool follow;
    } cases[] = {
        {"false", false},
        {"False", false},
        {" no ", false},
        {"off", false},
        {"0", false},
        {"true", true},
        {"YES", true},
        {"on", true},
        {"1", true},
        // Not to be read: the default holds.
        {"", true},
        {"nein", true},
        {"00", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(loaded("[lists]\nFollowDownloads=" + c.written + "\n").followDownloads, c.follow)
            << c.written.toStdString();
    }
    EXPECT_TRUE(loaded("[download]\nFollowDownloads=false\n").followDownloads)
        << "only in its own section";
}
