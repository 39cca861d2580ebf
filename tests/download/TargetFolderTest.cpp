/*
 * Checks how an install folder and the text in the folder box resolve into the folder shown, the
 * folder used before any file is saved, and the folder used for each save. Each case builds a
 * temporary tree, points home at it and turns "@" and "~" into real paths. It then compares the
 * static savedInto result with a TargetFolder built from the same two texts. Finally it checks
 * which folders exist afterwards.
 */
#include "TargetFolder.h"
#include "ScopedHome.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// In the cases "@" stands for a test folder that holds "Ciel/cat/satellites/", and "~" for the
// home folder.
struct FolderCase
{
    const char* name;
    // The install folder as given: besides real paths, the cases use "Not Found" and "" for
    // nothing installed.
    const char* install;
    const char* text;
    const char* shownText; // the box after resolution
    const char* current;   // before the first file is saved
    const char* saving;    // for every file saved
    const char* created;   // a folder that must exist afterwards, or ""
    const char* missing;   // a folder that must not, or ""
};

class FolderRules : public ::testing::TestWithParam<FolderCase>
{
};

TEST_P(FolderRules, ResolveAndSwitchOnce)
{
    const FolderCase& c = GetParam();
    QTemporaryDir temp;
    ASSERT_TRUE(QDir(temp.path()).mkpath("Ciel/cat/satellites"));
    ASSERT_TRUE(QDir(temp.path()).mkpath("home"));
    // Results written with "~" can only match if the folder under test sees this temporary home as
    // home.
    const ScopedHome home(temp.filePath("home"));
    const auto expand = [&](QString text) {
        // Only "@" and "~" change, so "@/Ciel\\cat/satellites/" keeps its backslash and mixed
        // separators.
        return text.replace('@', temp.path()).replace('~', temp.filePath("home"));
    };

    // Found from the texts alone, before anything is made, as the tools look for the downloads.
    EXPECT_EQ(TargetFolder::savedInto(expand(c.install), expand(c.text)), expand(c.saving));
    TargetFolder target(expand(c.install), expand(c.text));
    EXPECT_EQ(target.folderText(), expand(c.shownText));
    EXPECT_EQ(target.current(), expand(c.current));
    EXPECT_EQ(target.forSaving(), expand(c.saving));
    // A second call gives the same folder and no deeper switch.
    EXPECT_EQ(target.forSaving(), expand(c.saving));
    // Once saving has resolved the folder, current reports the switched folder from then on.
    EXPECT_EQ(target.current(), expand(c.saving));
    // An empty text means no check, which testing the first character detects.
    if (*c.created) {
        EXPECT_TRUE(QFileInfo(expand(c.created)).isDir());
    }
    if (*c.missing) {
        EXPECT_FALSE(QFileInfo::exists(expand(c.missing)));
    }
}

// Example: "BoxIsTheInstallFolder" starts at "@/Ciel/" and saves into "@/Ciel/cat/satellites/".
// "CaseDiffersNoSwitch" differs only in case, so it stays in "@/ciel/", which is created while
// "@/ciel/cat" is not.
INSTANTIATE_TEST_SUITE_P(
    Cases, FolderRules,
    ::testing::Values(
        FolderCase{"NothingInstalledEmptyBox", "Not Found", "", "~/", "~/", "~/", "", ""},
        FolderCase{"NothingInstalledNotFoundBox", "Not Found", "Not Found", "~/", "~/", "~/", "",
                   ""},
        FolderCase{"EmptyInstallFolderEmptyBox", "", "", "~/", "~/", "~/", "", ""},
        FolderCase{"BoxIsTheInstallFolder", "@/Ciel", "@/Ciel", "@/Ciel", "@/Ciel/",
                   "@/Ciel/cat/satellites/", "", ""},
        FolderCase{"BoxWithSeparatorMatches", "@/Ciel", "@/Ciel/", "@/Ciel/", "@/Ciel/",
                   "@/Ciel/cat/satellites/", "", ""},
        FolderCase{"InstallWithSeparatorMatches", "@/Ciel/", "@/Ciel", "@/Ciel", "@/Ciel/",
                   "@/Ciel/cat/satellites/", "", ""},
        FolderCase{"BackslashSeparatorMatches", "@/Ciel\\", "@/Ciel\\", "@/Ciel\\", "@/Ciel\\",
                   "@/Ciel\\cat/satellites/", "", ""},
        FolderCase{"CaseDiffersNoSwitch", "@/Ciel", "@/ciel", "@/ciel", "@/ciel/", "@/ciel/",
                   "@/ciel", "@/ciel/cat"},
        FolderCase{"OtherFolderCreated", "@/Ciel", "@/tle", "@/tle", "@/tle/", "@/tle/", "@/tle",
                   ""},
        FolderCase{"BackslashEndedFolderCreated", "Not Found", "@/tle\\", "@/tle\\", "@/tle\\",
                   "@/tle\\", "@/tle", "@/tle\\"},
        FolderCase{"OneLevelOnly", "Not Found", "@/a/b", "@/a/b", "@/a/b/", "@/a/b/", "", "@/a"},
        FolderCase{"ExistingFolderKept", "Not Found", "@/Ciel/cat", "@/Ciel/cat", "@/Ciel/cat/",
                   "@/Ciel/cat/", "@/Ciel/cat/satellites", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// A trailing "/" or "\\" is kept as it is, and anything else gets "/" appended, even "Not Found".
// onDisk turns every backslash into "/".
TEST(TargetFolder, SeparatorRules)
{
    EXPECT_EQ(TargetFolder::withSeparator("/data/tle"), "/data/tle/");
    EXPECT_EQ(TargetFolder::withSeparator("/data/tle/"), "/data/tle/");
    EXPECT_EQ(TargetFolder::withSeparator("C:\\tle\\"), "C:\\tle\\");
    EXPECT_EQ(TargetFolder::withSeparator("Not Found"), "Not Found/");
    EXPECT_EQ(TargetFolder::onDisk("/data\\tle\\amateur.tle"), "/data/tle/amateur.tle");
}
