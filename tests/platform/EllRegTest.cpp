/*
 * Checks two EllReg paths. FormatRegistryValue turns a value's type number and raw bytes into
 * text, with one parameterised case per layout. ReadInstallFolder reads one value through a
 * settings store and answers "Not Found" when the key, the value or a short enough text is
 * missing. MemorySettingsStore keeps values in memory, so each step sets exactly what is read.
 */
#include "EllReg.h"
#include "FakeServices.h"

#include <gtest/gtest.h>

// One table row: name becomes the test's name suffix, type and bytes go to FormatRegistryValue,
// and text is the exact result expected.
struct FormatCase
{
    const char* name;
    quint32 type;
    QByteArray bytes;
    const char* text;
};

class RegistryFormat : public ::testing::TestWithParam<FormatCase>
{
};

TEST_P(RegistryFormat, ByType)
{
    EXPECT_EQ(EllReg::FormatRegistryValue(GetParam().type, GetParam().bytes), GetParam().text);
}

// The string cases show that the last byte is dropped whether or not it is a terminator, so bytes
// must end in one to keep the whole text. Number cases pad to at least three digits and never cut
// wider values, up to the full unsigned range.
INSTANTIATE_TEST_SUITE_P(
    Cases, RegistryFormat,
    ::testing::Values(
        FormatCase{"NumberPaddedToThree", 4, QByteArray("\x07\x00\x00\x00", 4), "007"},
        FormatCase{"NumberZero", 4, QByteArray(4, '\0'), "000"},
        FormatCase{"NumberWide", 4, QByteArray("\xd2\x04\x00\x00", 4), "1234"},
        FormatCase{"NumberUnsigned", 4, QByteArray("\xff\xff\xff\xff", 4), "4294967295"},
        FormatCase{"BinaryUpperHex", 3, QByteArray("\x0a\xff\x00\x5c", 4), "0AFF005C"},
        FormatCase{"BinaryEmpty", 3, QByteArray(), ""},
        FormatCase{"StringDropsTerminator", 1, QByteArray("C:\\Ciel\0", 8), "C:\\Ciel"},
        FormatCase{"StringWithoutTerminatorLosesLastCharacter", 1, QByteArray("C:\\Ciel"),
                   "C:\\Cie"},
        FormatCase{"ExpandStringToo", 2, QByteArray("abc\0", 4), "abc"},
        FormatCase{"EmptyString", 1, QByteArray(), ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReadRegistryValue, GivesNotFoundForAnythingMissingOrTooLarge)
{
    MemorySettingsStore store;
    EXPECT_EQ(EllReg::ReadInstallFolder(store), "Not Found");

    // A value under the right key but with another name does not count as the install folder.
    store.setString(EllReg::SkyChartKey, "Other", "x");
    EXPECT_EQ(EllReg::ReadInstallFolder(store), "Not Found");

    // 2047 characters still read back while 2048 give "Not Found", so the accepted length ends
    // exactly between these two lines.
    store.setString(EllReg::SkyChartKey, EllReg::InstallDirValue, QString(2047, 'a'));
    EXPECT_EQ(EllReg::ReadInstallFolder(store), QString(2047, 'a'));
    store.setString(EllReg::SkyChartKey, EllReg::InstallDirValue, QString(2048, 'a'));
    EXPECT_EQ(EllReg::ReadInstallFolder(store), "Not Found");

    store.setString(EllReg::SkyChartKey, EllReg::InstallDirValue, "/opt/ciel");
    EXPECT_EQ(EllReg::ReadInstallFolder(store), "/opt/ciel");
}
