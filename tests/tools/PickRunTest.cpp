#include "picker/PickRun.h"
#include "CategoryCatalogue.h"
#include "ToolFolder.h"

#include <gtest/gtest.h>

using picker::PickRun;

namespace {
constexpr int Alldat = 0;
constexpr int Amateur = 1;
constexpr int Weather = 30;

const QByteArray Oscar7 = ToolFolder::OneSet;
const QByteArray Oscar7Pick = ToolFolder::OneSetPick;

QString pickFile(int row)
{
    return CategoryCatalogue::pickFileName(row);
}
} // namespace

TEST(PickRunTest, IsNameLineRejectsLinesLedByOneOrTwoOrWithABlankSecond)
{
    const struct
    {
        QByteArray line;
        bool name;
    } cases[] = {
        {"OSCAR 7 (AO-7)          ", true},
        {"1 07530U 74089B", false},
        {"2 07530 101.6660", false},
        {"1998-067A", false}, // a name led by 1 or 2 reads as an element line
        {"2015-049G", false},
        {"3", true},
        {"0 OBJECT", false}, // a blank second character
        {"A SAT", false},
        {"  ", false},
        {"", true},
        {"1", false},
        {"2", false},
        {"X", true},
        {" ", true},
        {"3A", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PickRun::IsNameLine(c.line), c.name) << '"' << c.line.toStdString() << '"';
}

TEST(PickRunTest, PicksEachNameLineWithCharactersThreeToSevenOfTheLineTwoBelow)
{
    const struct
    {
        const char* what;
        QByteArray elements;
        QByteArray pick; // "<missing>": no pick file
    } cases[] = {
        {"one set", Oscar7, Oscar7Pick},
        {"an empty last line, with no line two below it", Oscar7 + "\r\n", Oscar7Pick + " \r\n"},
        {"two-line sets only", Oscar7.mid(Oscar7.indexOf('\n') + 1).repeated(3), "<missing>"},
        {"an empty file", "", "<missing>"},
        {"a short line two below", "SAT A\r\n1 x\r\n2 12\r\nSAT B\r\n1 y\r\n2\r\n",
         "12 SAT A\r\n SAT B\r\n"},
        {"sets out of step: every line is tested", "FIRST\r\nSECOND\r\n1 11111U\r\n2 22222 x\r\n",
         "11111 FIRST\r\n22222 SECOND\r\n"},
        {"lines ended by LF or CR alone", "OSCAR 7\n1 07530U\r2 07530 101.6\n",
         "07530 OSCAR 7\r\n"},
        {"bytes of another code page kept", "M\xc9T\xc9O 1\r\n1 99001U\r\n2 99001 x\r\n",
         "99001 M\xc9T\xc9O 1\r\n"},
    };
    for (const auto& c : cases) {
        ToolFolder folder;
        folder.write(CategoryCatalogue::elementFileName(Amateur), c.elements);
        EXPECT_FALSE(PickRun(folder.programFolder()).run().failed()) << c.what;
        EXPECT_EQ(folder.read(pickFile(Amateur)), c.pick) << c.what;
    }
}

TEST(PickRunTest, AppendsToThePickFilesSoASecondRunDoublesTheirLines)
{
    ToolFolder folder;
    folder.write(CategoryCatalogue::elementFileName(Amateur), Oscar7);
    folder.write(CategoryCatalogue::elementFileName(Weather), Oscar7 + Oscar7);
    PickRun(folder.programFolder()).run();
    PickRun(folder.programFolder()).run();
    EXPECT_EQ(folder.read(pickFile(Amateur)), Oscar7Pick.repeated(2));
    EXPECT_EQ(folder.read(pickFile(Weather)), Oscar7Pick.repeated(4));
}

TEST(PickRunTest, SkipsTheCategoriesWithoutAnElementFileAndNamesThem)
{
    ToolFolder folder;
    folder.write(CategoryCatalogue::elementFileName(Amateur), Oscar7);
    folder.write(CategoryCatalogue::elementFileName(Weather), Oscar7);
    const CategoryRunReport report = PickRun(folder.programFolder()).run();

    EXPECT_FALSE(report.failed());
    QStringList missing;
    for (int row = 0; row < CategoryCatalogue::RowCount; ++row) {
        if (row != Amateur && row != Weather)
            missing << CategoryCatalogue::elementFileName(row);
    }
    EXPECT_EQ(report.skippedFiles(), missing);
    EXPECT_EQ(folder.read(pickFile(Amateur)), Oscar7Pick);
    EXPECT_EQ(folder.read(pickFile(Weather)), Oscar7Pick);
    EXPECT_TRUE(report.message(QString()).contains("alldat.tle, education.tle"));
}

TEST(PickRunTest, AFileThatCannotBeReadOrWrittenStopsTheRunThere)
{
    const struct
    {
        QString folderInTheWay;
        QString action;
    } cases[] = {
        {CategoryCatalogue::elementFileName(Amateur), "read"},
        {pickFile(Amateur), "write"},
    };
    for (const auto& c : cases) {
        ToolFolder folder;
        for (const int row : {Alldat, Amateur, Weather})
            folder.write(CategoryCatalogue::elementFileName(row), Oscar7);
        folder.makeFolder(c.folderInTheWay);
        const CategoryRunReport report = PickRun(folder.programFolder()).run();

        EXPECT_TRUE(report.failed());
        EXPECT_TRUE(report.message(QString()).startsWith("Could not " + c.action + ' ' +
                                                         folder.path(c.folderInTheWay) + ": "))
            << report.message(QString()).toStdString();
        EXPECT_EQ(folder.read(pickFile(Alldat)), Oscar7Pick) << "the category before is done";
        EXPECT_FALSE(folder.exists(pickFile(Weather))) << "the categories after are untouched";
    }
}
