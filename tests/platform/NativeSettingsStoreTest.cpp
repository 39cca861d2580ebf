/*
 * Tests NativeSettingsStore against the per-user native QSettings file. SetUp points that file at
 * a temporary folder, so the tests read only files they made. Through the store, EllReg reads the
 * install folder and values of each stored type. An absent key path reads as "Not Found".
 */
#include "NativeSettingsStore.h"
#include "EllReg.h"

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

class NativeSettingsStoreTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
    }

    // Opens the per-user file the store reads, by the organisation and application names passed
    // here; the file-exists check below shows where it lands inside the temporary folder.
    QSettings cielSettings() const
    {
        return QSettings(QSettings::NativeFormat, QSettings::UserScope, "Astro_PC", "Ciel");
    }

    QTemporaryDir dir;
};

TEST_F(NativeSettingsStoreTest, ReadsTheInstallFolderFromTheCielFile)
{
    NativeSettingsStore store;
    EXPECT_EQ(EllReg::ReadInstallFolder(store), "Not Found");
    {
        // The inner scope destroys this QSettings, which writes the file before the store reads
        // it.
        QSettings settings = cielSettings();
        settings.setValue("Install_Dir", "/opt/Ciel");
    }
    EXPECT_TRUE(QFile::exists(dir.filePath("Astro_PC/Ciel.conf")));
    EXPECT_EQ(EllReg::ReadInstallFolder(store), "/opt/Ciel");
}

// The Linux file keeps text only: a number reads back as its digits; binary keeps its type.
TEST_F(NativeSettingsStoreTest, HandsTextAndBinaryOverWithTheirTypes)
{
    // Written as a user would, not through QSettings, which keeps types in its own cache.
    QDir(dir.path()).mkpath("Astro_PC");
    QFile file(dir.filePath("Astro_PC/Ciel.conf"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Count is stored as digits and comes back as the text "7". Blob keeps its binary type and is
    // formatted as upper-case hex. List, unquoted with a comma, comes back as its items joined by
    // ", ".
    file.write("[General]\nCount=7\nBlob=@ByteArray(\\x1\\xab)\nList=/opt/a, b\n"
               "Tight=/opt/a,b\nLoose=/opt/a ,  b\n");
    file.close();
    NativeSettingsStore store;
    EXPECT_EQ(EllReg::ReadRegistryValue(store, EllReg::RootKey::CurrentUser, EllReg::SkyChartKey,
                                        "Count"),
              "7");
    EXPECT_EQ(
        EllReg::ReadRegistryValue(store, EllReg::RootKey::CurrentUser, EllReg::SkyChartKey, "Blob"),
        "01AB");
    EXPECT_EQ(
        EllReg::ReadRegistryValue(store, EllReg::RootKey::CurrentUser, EllReg::SkyChartKey, "List"),
        "/opt/a, b");
    // A key path with no matching file reads as "Not Found" rather than failing.
    EXPECT_EQ(EllReg::ReadRegistryValue(store, EllReg::RootKey::CurrentUser,
                                        "Software\\Astro_PC\\Missing", "Count"),
              "Not Found");
}
