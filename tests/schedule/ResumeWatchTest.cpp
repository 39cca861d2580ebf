#include "ResumeWatch.h"

#include <gtest/gtest.h>

namespace {
const QDateTime Noon(QDate(2026, 1, 1), QTime(12, 0));
} // namespace

TEST(ResumeWatchTest, ASuspendOrAChangeOfTheTimeOfDayHoldsADueRunUntilTheNetworkIsBack)
{
    const struct
    {
        const char* name;
        qint64 dayMs;  // how far the time of day moved since the last tick
        qint64 realMs; // and real time
        bool jumped;
    } cases[] = {
        {"a tick on time", 20, 20, false},
        {"a tick held up a few seconds", 3000, 3000, false},
        {"a suspend the steady clock counts", 3'600'000, 3'600'000, true},
        {"a suspend it does not count", 3'600'000, 20, true},
        {"the clock set forward", 86'400'000, 20, true},
        {"the clock set back", -3'600'000, 20, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ResumeWatch watch;
        EXPECT_FALSE(watch.tick(Noon, 1000));
        EXPECT_FALSE(watch.tick(Noon.addMSecs(20), 1020));
        const qint64 steady = 1020 + c.realMs;
        EXPECT_EQ(watch.tick(Noon.addMSecs(20 + c.dayMs), steady), c.jumped);
        EXPECT_EQ(watch.holding(steady, std::nullopt), c.jumped);
        if (!c.jumped)
            continue;
        // Where nothing says, a minute; a network said to be down holds it longer, but not
        // for ever; one said to be up lets it go.
        EXPECT_TRUE(watch.holding(steady + ResumeWatch::NetworkWaitMs - 1, std::nullopt));
        EXPECT_TRUE(watch.holding(steady + ResumeWatch::NetworkWaitMs, false));
        EXPECT_FALSE(watch.holding(steady + ResumeWatch::MaxWaitMs, false));
        watch.tick(Noon.addMSecs(40 + c.dayMs), steady + 20 + ResumeWatch::LateTickMs + 1);
        EXPECT_TRUE(watch.holding(steady + 20 + ResumeWatch::LateTickMs + 1, false));
        EXPECT_FALSE(watch.holding(steady + 20 + ResumeWatch::LateTickMs + 1, true));
    }
}
