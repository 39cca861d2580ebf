/*
 * Exercises AnswerMemory, which keeps each address's last answer in a folder: its time, its text,
 * the objects left out and any error. Each test writes an element file into a temporary folder and
 * hands its path to keepFile. Reading back through a second memory shows the data was stored on
 * disk. Errors are looked up by site, so another path on the same host finds them. SiteTiming,
 * with a hand-set clock, decides whether a kept answer is still fresh. Damaged files are shown to
 * only lose the kept text or entry. SiteNotice reads the time of the last download from a site's
 * refusal.
 */
#include "AnswerMemory.h"
#include "FakeServices.h"
#include "SiteNotice.h"
#include "SiteTiming.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {
const QString Amateur = QStringLiteral("https://site.example/gp.php?GROUP=amateur&FORMAT=csv");
const QByteArray Text = "ISS (ZARYA)\r\n1 25544U ...\r\n2 25544 ...\r\n";
// Every time in these tests is counted from this one moment, in UTC.
const QDateTime Noon = QDateTime(QDate(2026, 12, 13), QTime(12, 0), Qt::UTC);

// A way the kept files can be found on disk, and whether the answer still stands for the site.
struct DamageCase
{
    const char* name;
    std::function<void(const QString& folder)> damage;
    // The expected outcome for each damage case: whether the entry can still be read, and whether
    // its text can.
    bool entryStays;
    bool textStays;
};

// gtest prints a parameter through PrintTo, so failures show the case's name instead of its raw
// bytes.
void PrintTo(const DamageCase& c, std::ostream* out)
{
    *out << c.name;
}

// Every file in the folder with the given suffix is read whole and closed, then reopened truncated
// and written back changed.
void changeFiles(const QString& folder, const QString& suffix,
                 const std::function<QByteArray(QByteArray)>& change)
{
    for (const QString& name : QDir(folder).entryList({"*" + suffix}, QDir::Files)) {
        QFile file(folder + '/' + name);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray changed = change(file.readAll());
        file.close();
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(changed);
    }
}
} // namespace

class AnswerMemoryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QFile written(temp.filePath("amateur.tle"));
        ASSERT_TRUE(written.open(QIODevice::WriteOnly));
        written.write(Text);
    }

    QString folder() const { return temp.filePath("answers"); }

    QTemporaryDir temp;
    // temp is declared before memory, and members are built in declaration order, so the temporary
    // folder exists when the memory is given its path.
    AnswerMemory memory{temp.filePath("answers")};
};

TEST_F(AnswerMemoryTest, KeepsTheTextTheTimeAndTheObjectsLeftOut)
{
    // The name holds a tab; the test expects it back as a space once stored and read again.
    const QList<CategoryAnswer::LeftOut> leftOut = {{"400001", "ANALYST\tOBJECT", "no number"}};
    ASSERT_TRUE(memory.keepFile(Amateur, temp.filePath("amateur.tle"), Noon, leftOut));

    // A second memory on the same folder shows the entry was kept on disk, not only in the first
    // object.
    const AnswerMemory again(folder());
    const std::optional<AnswerMemory::Entry> entry = again.entry(Amateur);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->answeredAt, Noon);
    EXPECT_TRUE(entry->hasText);
    ASSERT_EQ(entry->leftOut.size(), 1);
    EXPECT_EQ(entry->leftOut[0].name, "ANALYST OBJECT");
    EXPECT_EQ(again.text(Amateur), Text);
    // Another address is another site's answer.
    EXPECT_FALSE(again.entry(QString(Amateur).replace("site.example", "mirror.example")));
}

TEST_F(AnswerMemoryTest, ANoticeMovesTheTimeAndKeepsTheText)
{
    ASSERT_TRUE(memory.keepFile(Amateur, temp.filePath("amateur.tle"), Noon, {}));
    // keepTime moves only the time: the text kept by keepFile is still there afterwards.
    ASSERT_TRUE(memory.keepTime(Amateur, Noon.addSecs(3600)));
    EXPECT_EQ(memory.entry(Amateur)->answeredAt, Noon.addSecs(3600));
    EXPECT_EQ(memory.text(Amateur), Text);

    // An address known only through keepTime has an entry, but it has no text.
    const QString other = QString(Amateur).replace("amateur", "noaa");
    ASSERT_TRUE(memory.keepTime(other, Noon));
    EXPECT_FALSE(memory.entry(other)->hasText);
    EXPECT_FALSE(memory.text(other));
}

TEST_F(AnswerMemoryTest, AnErrorAnswerIsKeptPerSite)
{
    // The error is kept under a full address, yet it is found through another path on the same
    // host. Forgetting it through that other address also clears it for the first.
    ASSERT_TRUE(memory.keepError(Amateur, {Noon, 503, "HTTP 503 Service Unavailable", "a.tle"}));
    const QString sameSite = "https://site.example/files/SPACE/ALLDAT.TLE";
    ASSERT_TRUE(memory.error(sameSite));
    EXPECT_EQ(memory.error(sameSite)->words, "HTTP 503 Service Unavailable");
    EXPECT_FALSE(memory.error("https://other.example/gp.php?GROUP=amateur"));
    memory.forgetError(sameSite);
    EXPECT_FALSE(memory.error(Amateur));
}

TEST_F(AnswerMemoryTest, TheTwoHoursAreTheSitesWhateverTheClockDoes)
{
    ManualClock clock;
    SiteTiming timing(memory, clock);
    ASSERT_TRUE(memory.keepFile(Amateur, temp.filePath("amateur.tle"), Noon, {}));
    // A kept answer stays fresh for 7199 seconds after it and not at 7200. A clock set an hour
    // before the kept time still counts as fresh, while two hours before does not.
    for (const auto& [secondsAfter, fresh] :
         {std::pair{0, true}, std::pair{7199, true}, std::pair{7200, false}, std::pair{-3600, true},
          std::pair{-7200, false}}) {
        clock.current = Noon.addSecs(secondsAfter);
        EXPECT_EQ(timing.freshAnswer(Amateur).has_value(), fresh) << secondsAfter;
    }
}

class KeptAnswerDamage : public AnswerMemoryTest, public ::testing::WithParamInterface<DamageCase>
{
};

TEST_P(KeptAnswerDamage, OnlyMeansTheSiteIsAsked)
{
    // A sound entry is kept first, so each case starts from the same files before its damage is
    // applied.
    ASSERT_TRUE(memory.keepFile(Amateur, temp.filePath("amateur.tle"), Noon, {}));
    GetParam().damage(folder());
    EXPECT_EQ(memory.entry(Amateur).has_value(), GetParam().entryStays);
    EXPECT_EQ(memory.text(Amateur).has_value(), GetParam().textStays);
}

// Each case runs the same test, named by its case name. Editing the text, cutting it or removing
// it must drop the kept text but keep the entry. A garbled or missing entry file must drop both.
INSTANTIATE_TEST_SUITE_P(
    Cases, KeptAnswerDamage,
    ::testing::Values(DamageCase{"Untouched", [](const QString&) {}, true, true},
                      DamageCase{"TextChanged",
                                 [](const QString& folder) {
                                     changeFiles(folder, ".tle", [](QByteArray b) {
                                         // Changing one letter keeps the file's length, so the
                                         // text counts as lost even when only its content differs.
                                         return b.replace("ISS", "ISX");
                                     });
                                 },
                                 true, false},
                      DamageCase{"TextCut",
                                 [](const QString& folder) {
                                     changeFiles(folder, ".tle",
                                                 [](QByteArray b) { return b.left(10); });
                                 },
                                 true, false},
                      DamageCase{"TextGone",
                                 [](const QString& folder) {
                                     for (const QString& name : QDir(folder).entryList({"*.tle"}))
                                         QFile::remove(folder + '/' + name);
                                 },
                                 true, false},
                      DamageCase{"EntryGarbled",
                                 [](const QString& folder) {
                                     changeFiles(folder, ".answer", [](QByteArray) {
                                         return QByteArray("\x01\x02garbage");
                                     });
                                 },
                                 false, false},
                      DamageCase{"EntryGone",
                                 [](const QString& folder) {
                                     for (const QString& name :
                                          QDir(folder).entryList({"*.answer"}))
                                         QFile::remove(folder + '/' + name);
                                 },
                                 false, false}),
    [](const ::testing::TestParamInfo<DamageCase>& info) { return std::string(info.param.name); });

// A refusal is read only with status 403 and the site's notice wording. Its CRLF line ends become
// single spaces in `words`. An HTML page, a 200 status, or an hour of 25 give no notice.
TEST(SiteNoticeTest, IsReadOnlyFromTheSitesRefusal)
{
    const QByteArray notice = "GP data has not updated since your last successful\r\n"
                              "download of GROUP=amateur at 2026-12-13 14:05:36 UTC.\r\n"
                              "Data is updated once every 2 hours.\r\n";
    const std::optional<SiteNotice> read = SiteNotice::of(403, notice);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->lastDownload, QDateTime(QDate(2026, 12, 13), QTime(14, 5, 36), Qt::UTC));
    EXPECT_EQ(read->words, "GP data has not updated since your last successful download of "
                           "GROUP=amateur at 2026-12-13 14:05:36 UTC. Data is updated once every "
                           "2 hours.");
    EXPECT_FALSE(SiteNotice::of(200, notice));
    EXPECT_FALSE(SiteNotice::of(403, "<html><body><h1>Forbidden</h1></body></html>"));
    EXPECT_FALSE(SiteNotice::of(403, QByteArray(notice).replace("14:05:36", "25:05:36")));
}
