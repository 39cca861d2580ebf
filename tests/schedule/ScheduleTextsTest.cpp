#include "ScheduleTexts.h"
#include "QStringPrinting.h"

#include <gtest/gtest.h>

namespace {
const QDate Today(2026, 1, 1);
}

TEST(ScheduleTextsTest, WritesDatesDayFirstAndTheClockWithSeconds)
{
    EXPECT_EQ(ScheduleTexts::dateText(QDate(2004, 3, 5)), "5/3/2004");
    EXPECT_EQ(ScheduleTexts::dateText(QDate(2004, 12, 25)), "25/12/2004");
    EXPECT_EQ(ScheduleTexts::clockText(QTime(9, 5, 3)), "09:05:03");
    EXPECT_EQ(ScheduleTexts::clockText(QTime(23, 59, 59, 999)), "23:59:59");
}

TEST(ScheduleTextsTest, ReadsRealDatesDayFirstOrTheWordToday)
{
    const struct
    {
        const char* text;
        QDate expected; // invalid: not read
    } cases[] = {
        {"5/3/2004", QDate(2004, 3, 5)},
        {"05/03/2004", QDate(2004, 3, 5)},
        {" 25/12/2004 ", QDate(2004, 12, 25)},
        {"29/2/2004", QDate(2004, 2, 29)},
        {"today", Today},
        {"TODAY", Today},
        {"ToDay", Today},
        {"29/2/2005", QDate()},
        {"31/4/2026", QDate()},
        {"5/13/2004", QDate()},
        {"0/3/2004", QDate()},
        {"5/3/04", QDate()},
        {"5/3/0000", QDate()},
        {"2004-03-05", QDate()},
        {"5.3.2004", QDate()},
        {"5/3/2004x", QDate()},
        {"todays", QDate()},
        {"", QDate()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<QDate> read = ScheduleTexts::readDate(c.text, Today);
        EXPECT_EQ(read.value_or(QDate()), c.expected);
    }
}

TEST(ScheduleTextsTest, ReadsTimesWithOrWithoutSeconds)
{
    const struct
    {
        const char* text;
        QTime expected; // invalid: not read
    } cases[] = {
        {"14:05:09", QTime(14, 5, 9)},
        {"9:05:09", QTime(9, 5, 9)},
        {"10:30", QTime(10, 30, 0)},
        {"0:00", QTime(0, 0, 0)},
        {"23:59:59", QTime(23, 59, 59)},
        {"24:00", QTime()},
        {"10:60", QTime()},
        {"10:30:60", QTime()},
        {"10:5", QTime()},
        {"10:30:5", QTime()},
        {"1030", QTime()},
        {"10.30", QTime()},
        {"10:30 pm", QTime()},
        {"", QTime()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<QTime> read = ScheduleTexts::readTime(c.text);
        EXPECT_EQ(read.value_or(QTime()), c.expected);
    }
}
