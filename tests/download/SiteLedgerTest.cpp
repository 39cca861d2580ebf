#include "SiteLedger.h"
#include "QStringPrinting.h"

#include "FakeServices.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// The ledger's two hours, whatever the machine's clocks do, and whatever damage its records
// take: no request within them, and never more than two hours' wait.
namespace {
using State = SiteLedger::Group::State;
constexpr qint64 Hour = 60 * 60;

const QString Address = "https://celestrak.org/NORAD/elements/gp.php?GROUP=amateur&FORMAT=csv";
const SiteKey Amateur = SiteKey::of(Address);
const QString Site = Amateur.site;
} // namespace

class SiteLedgerTest : public ::testing::Test
{
protected:
    // Time passes: the wall clock and the boot clock alike.
    void pass(qint64 seconds)
    {
        clock.current = clock.current.addSecs(seconds);
        clock.steady += seconds * 1000;
    }
    // The machine starts again, `seconds` of wall time later: the boot clock starts anew.
    void reboot(qint64 seconds)
    {
        clock.current = clock.current.addSecs(seconds);
        clock.boot = "boot " + QString::number(++boots);
        clock.steady = 5'000;
    }
    // The one record file of each kind in the folder.
    QString recordFile(const QString& suffix) const
    {
        const QStringList names = QDir(temp.path()).entryList({"*" + suffix}, QDir::Files);
        return names.size() == 1 ? temp.filePath(names.first()) : QString();
    }
    // Overwrites a file, its time of change being now on the clock.
    void damage(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        file.close();
        QFile touched(path);
        ASSERT_TRUE(touched.open(QIODevice::ReadWrite));
        ASSERT_TRUE(touched.setFileTime(clock.current, QFileDevice::FileModificationTime));
    }

    QTemporaryDir temp;
    ManualClock clock;
    SiteLedger ledger{temp.path(), clock};
    int boots = 1;
};

TEST_F(SiteLedgerTest, AnAnswerStandsForTwoHoursOfRealTime)
{
    const QByteArray answer = "the answer as it came\r\n";
    ASSERT_TRUE(ledger.asking(Amateur, Address));
    ASSERT_TRUE(ledger.answered(Amateur, Address, &answer));
    const QDateTime answeredAt = clock.current;
    SiteLedger::Group group = ledger.group(Amateur);
    EXPECT_EQ(group.state, State::Answered);
    EXPECT_EQ(group.answer, answer);
    EXPECT_EQ(group.askedAt, answeredAt);
    EXPECT_EQ(group.askAgainAt, answeredAt.addSecs(2 * Hour));

    // Spelled otherwise, the same group.
    EXPECT_EQ(ledger.group(SiteKey::of(Address.toUpper().replace("CSV", "TLE"))).state,
              State::Answered);
    pass(2 * Hour - 1);
    EXPECT_EQ(ledger.group(Amateur).state, State::Answered);
    pass(1);
    EXPECT_EQ(ledger.group(Amateur).state, State::Open);
}

TEST_F(SiteLedgerTest, SettingTheWallClockMovesNothingWithinABoot)
{
    const QByteArray answer = "answer\r\n";
    ASSERT_TRUE(ledger.answered(Amateur, Address, &answer));
    for (const qint64 set : {-24 * Hour, qint64(125 * 60), -3 * Hour, 30 * 24 * Hour}) {
        clock.current = clock.current.addSecs(set);
        pass(10 * 60);
        EXPECT_EQ(ledger.group(Amateur).state, State::Answered) << set;
    }
    pass(2 * Hour);
    EXPECT_EQ(ledger.group(Amateur).state, State::Open);
}

TEST_F(SiteLedgerTest, AcrossABootTheWallClockCountsAndATimeAheadOfItCountsAsNow)
{
    const QByteArray answer = "answer\r\n";
    ASSERT_TRUE(ledger.answered(Amateur, Address, &answer));
    reboot(30 * 60);
    EXPECT_EQ(ledger.group(Amateur).state, State::Answered);
    reboot(2 * Hour);
    EXPECT_EQ(ledger.group(Amateur).state, State::Open);

    // A board without a clock of its own boots a year behind, and is never set right: the
    // record ahead of its clock holds two hours of its boot, and no more.
    SiteLedger::Group group;
    ASSERT_TRUE(ledger.answered(Amateur, Address, &answer));
    reboot(-365 * 24 * Hour);
    group = ledger.group(Amateur);
    EXPECT_EQ(group.state, State::Answered);
    EXPECT_EQ(group.askAgainAt, clock.current.addSecs(2 * Hour));
    pass(2 * Hour - 1);
    EXPECT_EQ(ledger.group(Amateur).state, State::Answered);
    pass(1);
    EXPECT_EQ(ledger.group(Amateur).state, State::Open);
}

TEST_F(SiteLedgerTest, ADamagedRecordCountsAsAskedWhenItsFileLastChanged)
{
    const QByteArray answer = "answer\r\n";
    const struct
    {
        const char* what;
        const char* suffix;
        QByteArray bytes;
    } cases[] = {
        {"a record emptied", ".json", ""},
        {"a record cut short", ".json", "{\"site\":\"celestrak.org:443\",\"gr"},
        {"a record of another group", ".json",
         "{\"site\":\"x:1\",\"group\":\"group=amateur\",\"asked\":{\"wall\":\"2026-01-01T12:00:"
         "00Z\","
         "\"boot\":\"first boot\",\"bootMs\":0}}"},
        {"the kept answer with one byte changed", ".body", "answeR\r\n"},
        {"the kept answer emptied", ".body", ""},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(ledger.answered(Amateur, Address, &answer));
        pass(Hour);
        damage(recordFile(c.suffix), c.bytes);
        pass(30 * 60);
        const SiteLedger::Group group = ledger.group(Amateur);
        EXPECT_EQ(group.state, State::AskedNothingKept) << c.what;
        pass(2 * Hour);
        EXPECT_EQ(ledger.group(Amateur).state, State::Open) << c.what;
    }
}

TEST_F(SiteLedgerTest, ARequestCountsFromWhenItWentOutUnlessItNeverReachedTheSite)
{
    const QByteArray answer = "answer\r\n";
    ASSERT_TRUE(ledger.answered(Amateur, Address, &answer));
    pass(3 * Hour);
    ASSERT_TRUE(ledger.asking(Amateur, Address));
    ASSERT_TRUE(ledger.notAsked(Amateur));
    EXPECT_EQ(ledger.group(Amateur).state, State::Open);

    // A run killed while the site answered: asked, and nothing of it kept.
    ASSERT_TRUE(ledger.asking(Amateur, Address));
    pass(10);
    EXPECT_EQ(ledger.group(Amateur).state, State::AskedNothingKept);
    // A time-out after the site began its answer counts the same.
    ASSERT_TRUE(ledger.answered(Amateur, Address, nullptr));
    EXPECT_EQ(ledger.group(Amateur).state, State::AskedNothingKept);
}

TEST_F(SiteLedgerTest, AHoldLastsTwoHoursFromItsArrivalWhateverItsRecordSuffers)
{
    SiteHold hold;
    hold.status = 403;
    hold.words = "HTTP 403 Forbidden";
    hold.siteText = "GP data has not updated";
    hold.fileName = "amateur.tle";
    ASSERT_TRUE(ledger.refused(Site, hold));
    EXPECT_EQ(hold.arrivedAt, clock.current);
    clock.current = clock.current.addSecs(-24 * Hour);
    pass(Hour);
    std::optional<SiteHold> held = ledger.hold(Site);
    ASSERT_TRUE(held);
    EXPECT_EQ(held->status, 403);
    EXPECT_EQ(held->siteText, "GP data has not updated");
    EXPECT_EQ(held->until, clock.current.addSecs(Hour));
    EXPECT_FALSE(held->damaged);

    damage(recordFile(".site.json"), "{\"site\":");
    pass(Hour);
    held = ledger.hold(Site);
    ASSERT_TRUE(held);
    EXPECT_TRUE(held->damaged);
    pass(Hour - 1);
    EXPECT_TRUE(ledger.hold(Site));
    pass(1);
    EXPECT_FALSE(ledger.hold(Site));

    ASSERT_TRUE(ledger.refused(Site, hold));
    ledger.released(Site);
    EXPECT_FALSE(ledger.hold(Site));
}
