#include "CategoryCatalogue.h"
#include "DownloadPrompts.h"
#include "DownloadSession.h"
#include "ExitStatus.h"
#include "FakeServices.h"
#include "LocalHttpServer.h"
#include "QStringPrinting.h"
#include "QtHttpClient.h"
#include "QuorvelServices.h"
#include "RecordingStatus.h"
#include "SiteLedger.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

// The site's rules, tried as users and their machines behave, against a local site that keeps
// them: it answers a repeat within two hours with its notice, and counts every request within two
// hours after an answer other than 200. Whoever starts a run, it sends no request the rules
// forbid, and it calls current only a file that holds the site's latest answer.
namespace {
using Fault = LocalHttpServer::Fault;
constexpr qint64 Minute = 60;
constexpr qint64 Hour = 60 * Minute;
constexpr int Amateur = 1;
constexpr int Noaa = 17;
constexpr int Weather = 30;
const QString AmateurTarget = "/NORAD/elements/gp.php?GROUP=amateur&FORMAT=tle";

enum class Step
{
    Download,          // a person presses "Download": amateur, noaa and weather as .tle
    DownloadElsewhere, // the same into another folder
    DownloadTxt,       // the same as .txt
    Scheduled,         // the schedule's run of the same
    CommandLine,       // quorvel --download of the same
    CommandLineAll,    // the same and the combined file
    KilledRun,         // a person's run, killed once its first request is out
    Restart,           // quorvel starts again
    AnswerNo,          // the next question is answered No
    AnswerYes,         // the next question is answered Yes
    TwoHoursPass,
    WallClockDayBehind, // the wall clock is set a day back, or forward again
    WallClockDayAhead,
    WallClock125MinutesAhead,
    WallClock3HoursAhead,
    RebootYearBehind,   // the machine starts again ten minutes later with its clock a year behind
    Site503,            // the site answers amateur with 503
    SiteStallsAfter200, // the site starts amateur's file and then sends nothing
    SiteRecovers,
    FetchedElsewhere, // another program on this address fetched amateur half an hour ago
    CacheUnwritable,  // the ledger's folder cannot be made
    DamageAnswer,     // amateur's kept answer loses a byte
    EmptyRecord,      // amateur's record is emptied
    DamageHold,       // the site's hold record is cut short
    SpelledOtherwise, // the addresses ask for JSON with the parameters the other way round
};

struct RuleCase
{
    const char* name;
    QList<Step> steps;
    int requests;
    int requestsAfterRefusal;
    // The last run's files in order: Fetched, Kept, Left as it is, Failed, Not tried.
    const char* lastRun;
    ExitStatus exit;
    int questions = 0;
};

void PrintTo(const RuleCase& c, std::ostream* out)
{
    *out << c.name;
}

char letterOf(const FileOutcome& file)
{
    switch (file.result) {
    case FileOutcome::Result::Fetched:
        return 'F';
    case FileOutcome::Result::WrittenFromKept:
        return 'K';
    case FileOutcome::Result::LeftAsItIs:
        return 'L';
    case FileOutcome::Result::Failed:
        return 'X';
    case FileOutcome::Result::NotTried:
        return 'N';
    }
    return '?';
}
} // namespace

class SiteRuleTest : public ::testing::TestWithParam<RuleCase>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(server.listen());
        server.keepTwoHourRule([this] { return siteNow; });
        ASSERT_TRUE(QDir(temp.path()).mkpath("target"));
        ASSERT_TRUE(QDir(temp.path()).mkpath("elsewhere"));
        limits.connectTimeoutMs = 1000;
        limits.stallTimeoutMs = 1000;
        services.settings = &settings;
        services.http = &http;
        services.prompts = &prompts;
        services.clock = &clock;
        services.answerFolder = temp.filePath("cache/answers");
        services.config.categoryAddress =
            server.address() + "/NORAD/elements/gp.php?GROUP={category}&FORMAT=tle";
        services.config.combinedAddress =
            server.address() + "/NORAD/elements/gp.php?GROUP=active&FORMAT=tle";
        services.config.followDownloads = false;
        restart();
    }

    void restart()
    {
        asker.reset();
        session.reset();
        session = std::make_unique<DownloadSession>(services, status);
        asker = std::make_unique<DownloadPrompts>(*session, prompts, QString());
    }

    // Real time passes: the site's clock, the wall clock and the boot clock alike.
    void pass(qint64 seconds)
    {
        siteNow = siteNow.addSecs(seconds);
        clock.current = clock.current.addSecs(seconds);
        clock.steady += seconds * 1000;
    }

    DownloadChoices choices(const QString& folder, FileExtension extension, bool combined) const
    {
        DownloadChoices chosen;
        chosen.selected = QList<bool>(CategoryCatalogue::RowCount, false);
        for (int row : {Amateur, Noaa, Weather})
            chosen.selected[row] = true;
        chosen.selected[CategoryCatalogue::CombinedRow] = combined;
        chosen.folder = folder;
        chosen.extension = extension;
        return chosen;
    }

    void download(DownloadStarter starter, const QString& folder = QString(),
                  FileExtension extension = FileExtension::Tle, bool combined = false)
    {
        bool ended = false;
        const QMetaObject::Connection connection = QObject::connect(
            session.get(), &DownloadSession::ended, [this, &ended](const DownloadOutcome& outcome) {
                last = outcome;
                ended = true;
            });
        ASSERT_TRUE(session->start(
            choices(folder.isEmpty() ? temp.filePath("target") : folder, extension, combined),
            starter));
        ASSERT_TRUE(QTest::qWaitFor([&ended] { return ended; }, 20'000));
        QObject::disconnect(connection);
        QCoreApplication::processEvents();
    }

    void killedRun()
    {
        const qsizetype before = server.requests().size();
        ASSERT_TRUE(session->start(choices(temp.filePath("target"), FileExtension::Tle, false),
                                   DownloadStarter::Person));
        ASSERT_TRUE(QTest::qWaitFor([&] { return server.requests().size() > before; }));
        session->abandon();
        restart();
    }

    // Amateur's record, or with another suffix the file beside it: its kept answer.
    QString amateurRecord(const QString& suffix = ".json") const
    {
        const QDir folder(services.answerFolder);
        for (const QString& name : folder.entryList({"*.json"}, QDir::Files)) {
            QFile file(folder.filePath(name));
            if (file.open(QIODevice::ReadOnly) && file.readAll().contains("group=amateur"))
                return folder.filePath(name.chopped(5) + suffix);
        }
        return QString();
    }

    void overwrite(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << qPrintable(path);
        file.write(bytes);
        file.close();
        QFile touched(path);
        ASSERT_TRUE(touched.open(QIODevice::ReadWrite));
        ASSERT_TRUE(touched.setFileTime(clock.current, QFileDevice::FileModificationTime));
    }

    void take(Step step)
    {
        switch (step) {
        case Step::Download:
            return download(DownloadStarter::Person);
        case Step::DownloadElsewhere:
            return download(DownloadStarter::Person, temp.filePath("elsewhere"));
        case Step::DownloadTxt:
            return download(DownloadStarter::Person, QString(), FileExtension::Txt);
        case Step::Scheduled:
            return download(DownloadStarter::Schedule);
        case Step::CommandLine:
            return download(DownloadStarter::CommandLine);
        case Step::CommandLineAll:
            return download(DownloadStarter::CommandLine, QString(), FileExtension::Tle, true);
        case Step::KilledRun:
            return killedRun();
        case Step::Restart:
            return restart();
        case Step::AnswerNo:
            prompts.answers << false;
            return;
        case Step::AnswerYes:
            prompts.answers << true;
            return;
        case Step::TwoHoursPass:
            return pass(2 * Hour);
        case Step::WallClockDayBehind:
            clock.current = clock.current.addSecs(-24 * Hour);
            return;
        case Step::WallClockDayAhead:
            clock.current = clock.current.addSecs(24 * Hour);
            return;
        case Step::WallClock125MinutesAhead:
            clock.current = clock.current.addSecs(125 * Minute);
            return;
        case Step::WallClock3HoursAhead:
            clock.current = clock.current.addSecs(3 * Hour);
            return;
        case Step::RebootYearBehind:
            siteNow = siteNow.addSecs(10 * Minute);
            clock.current = clock.current.addSecs(10 * Minute - 365 * 24 * Hour);
            clock.boot = "second boot";
            clock.steady = 20'000;
            return restart();
        case Step::Site503:
            return server.setFault(AmateurTarget, Fault::Unavailable);
        case Step::SiteStallsAfter200:
            return server.setFault(AmateurTarget, Fault::Stall);
        case Step::SiteRecovers:
            return server.clearFaults();
        case Step::FetchedElsewhere:
            return server.servedElsewhere(AmateurTarget, siteNow.addSecs(-30 * Minute));
        case Step::CacheUnwritable:
            QDir(temp.path()).rmpath("cache/answers");
            overwrite(temp.filePath("cache"), "a file where the cache folder would be");
            return restart();
        case Step::DamageAnswer: {
            QFile file(amateurRecord(".body"));
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            QByteArray bytes = file.readAll();
            file.close();
            bytes[bytes.size() / 2] = bytes[bytes.size() / 2] ^ 1;
            return overwrite(file.fileName(), bytes);
        }
        case Step::EmptyRecord:
            return overwrite(amateurRecord(), "");
        case Step::DamageHold: {
            const QStringList holds =
                QDir(services.answerFolder).entryList({"*.site.json"}, QDir::Files);
            ASSERT_EQ(holds.size(), 1);
            return overwrite(services.answerFolder + "/" + holds.first(), "{\"site\":\"127");
        }
        case Step::SpelledOtherwise:
            services.config.categoryAddress =
                server.address() + "/NORAD/elements/gp.php?FORMAT=json&GROUP={category}";
            return;
        }
    }

    LocalHttpServer server{QStringLiteral(QUORVEL_TEST_DATA "/tle")};
    QTemporaryDir temp;
    HttpLimits limits;
    QtHttpClient http{limits};
    MemorySettingsStore settings;
    ScriptedPrompts prompts;
    ManualClock clock;
    QDateTime siteNow = clock.current;
    QuorvelServices services;
    RecordingStatus status;
    std::unique_ptr<DownloadSession> session;
    std::unique_ptr<DownloadPrompts> asker;
    DownloadOutcome last;
};

TEST_P(SiteRuleTest, NoRequestTheRulesForbidAndNoFileCalledCurrentThatIsNot)
{
    const RuleCase& c = GetParam();
    http.setLimits(limits);
    for (Step step : c.steps) {
        take(step);
        pass(Minute);
    }

    EXPECT_EQ(server.requests().size(), c.requests) << qPrintable(server.requests().join(' '));
    EXPECT_EQ(server.requestsAfterRefusal(), c.requestsAfterRefusal);
    QString letters;
    for (const FileOutcome& file : last.files)
        letters += letterOf(file);
    EXPECT_EQ(letters, c.lastRun);
    EXPECT_EQ(exitStatusOf(last), c.exit);
    EXPECT_EQ(prompts.shown.size(), c.questions);
    // A file called current holds what the site serves.
    for (const FileOutcome& file : last.files) {
        if (!file.current() || file.emptyCategory)
            continue;
        QFile written(file.path);
        QFile served(QStringLiteral(QUORVEL_TEST_DATA "/tle/") +
                     CategoryCatalogue::textFileName(file.row));
        ASSERT_TRUE(written.open(QIODevice::ReadOnly) && served.open(QIODevice::ReadOnly));
        EXPECT_EQ(written.readAll(), served.readAll()) << qPrintable(file.name);
    }
}

using S = Step;
INSTANTIATE_TEST_SUITE_P(
    Cases, SiteRuleTest,
    ::testing::Values(
        // What stays as it was: one request per group in two hours, whoever asks and for
        // whichever folder or extension.
        RuleCase{"PressTwice", {S::Download, S::Download}, 3, 0, "KKK", ExitStatus::Current},
        RuleCase{
            "AnotherFolder", {S::Download, S::DownloadElsewhere}, 3, 0, "KKK", ExitStatus::Current},
        RuleCase{
            "TheOtherExtension", {S::Download, S::DownloadTxt}, 3, 0, "KKK", ExitStatus::Current},
        RuleCase{"RestartBetween",
                 {S::Download, S::Restart, S::Download},
                 3,
                 0,
                 "KKK",
                 ExitStatus::Current},
        RuleCase{
            "ScheduledAfterAPerson", {S::Download, S::Scheduled}, 3, 0, "KKK", ExitStatus::Current},
        RuleCase{"CommandLineAfterAPerson",
                 {S::Download, S::CommandLine},
                 3,
                 0,
                 "KKK",
                 ExitStatus::Current},
        RuleCase{"AfterTheTwoHours",
                 {S::Download, S::TwoHoursPass, S::Download},
                 6,
                 0,
                 "FFF",
                 ExitStatus::Current},
        RuleCase{"A503ThenAPersonSaysNo",
                 {S::Site503, S::Download, S::SiteRecovers, S::AnswerNo, S::Download},
                 1,
                 0,
                 "NNN",
                 ExitStatus::SiteError,
                 1},
        RuleCase{"A503ThenAPersonSaysYes",
                 {S::Site503, S::Download, S::SiteRecovers, S::AnswerYes, S::Download},
                 4,
                 3,
                 "FFF",
                 ExitStatus::Current,
                 1},
        RuleCase{"A503ThenTheSchedule",
                 {S::Site503, S::Download, S::SiteRecovers, S::Scheduled},
                 1,
                 0,
                 "NNN",
                 ExitStatus::SiteError},
        RuleCase{"A503ThenTheScheduleAfterTwoHours",
                 {S::Site503, S::Download, S::SiteRecovers, S::TwoHoursPass, S::Scheduled},
                 4,
                 0,
                 "FFF",
                 ExitStatus::Current},
        // The notice is an answer other than 200: the run stops, and so does the next.
        RuleCase{"TheNoticeStopsTheRunAndTheNext",
                 {S::FetchedElsewhere, S::CommandLine, S::CommandLine},
                 1,
                 0,
                 "NNN",
                 ExitStatus::SiteError},
        RuleCase{"TheNoticeClaimsNothingCurrent",
                 {S::FetchedElsewhere, S::CommandLine},
                 1,
                 0,
                 "XNN",
                 ExitStatus::SiteError},
        RuleCase{"AKilledRunsRequestCounts",
                 {S::KilledRun, S::CommandLine, S::CommandLine},
                 3,
                 0,
                 "LKK",
                 ExitStatus::SomeFailed},
        // The clocks: within a boot, setting the wall clock moves nothing.
        RuleCase{"TheClockADayBehindThenRightThenBehind",
                 {S::Download, S::WallClockDayBehind, S::CommandLine, S::WallClockDayAhead,
                  S::CommandLine, S::WallClockDayBehind, S::CommandLine},
                 3,
                 0,
                 "KKK",
                 ExitStatus::Current},
        RuleCase{"TheClock125MinutesAhead",
                 {S::Download, S::WallClock125MinutesAhead, S::CommandLine},
                 3,
                 0,
                 "KKK",
                 ExitStatus::Current},
        RuleCase{
            "A503KeptThroughACorrection",
            {S::Site503, S::CommandLine, S::SiteRecovers, S::WallClock3HoursAhead, S::CommandLine},
            1,
            0,
            "NNN",
            ExitStatus::SiteError},
        RuleCase{
            "ABootAYearBehindWaitsTwoHoursAtMost",
            {S::Download, S::RebootYearBehind, S::CommandLine, S::TwoHoursPass, S::CommandLine},
            6,
            0,
            "FFF",
            ExitStatus::Current},
        // What cannot be written or read never leads to a request.
        RuleCase{"ACacheThatCannotBeWritten",
                 {S::CacheUnwritable, S::CommandLine},
                 0,
                 0,
                 "NNN",
                 ExitStatus::SomeFailed},
        RuleCase{"ACacheThatCannotBeWrittenAndAPersonSaysNo",
                 {S::CacheUnwritable, S::AnswerNo, S::Download},
                 0,
                 0,
                 "NNN",
                 ExitStatus::SomeFailed,
                 1},
        RuleCase{"AKeptAnswerDamaged",
                 {S::Download, S::DamageAnswer, S::CommandLine},
                 3,
                 0,
                 "LKK",
                 ExitStatus::SomeFailed},
        RuleCase{"ARecordEmptied",
                 {S::Download, S::EmptyRecord, S::CommandLine},
                 3,
                 0,
                 "LKK",
                 ExitStatus::SomeFailed},
        RuleCase{"AHoldRecordDamaged",
                 {S::Site503, S::CommandLine, S::SiteRecovers, S::DamageHold, S::CommandLine},
                 1,
                 0,
                 "NNN",
                 ExitStatus::SiteError},
        RuleCase{"TheSameGroupSpelledOtherwise",
                 {S::Download, S::SpelledOtherwise, S::CommandLine},
                 3,
                 0,
                 "KKK",
                 ExitStatus::Current},
        // The site counted a download whose answer did not arrive whole.
        RuleCase{"ATimeOutAfter200",
                 {S::SiteStallsAfter200, S::CommandLine, S::SiteRecovers, S::CommandLine},
                 3,
                 0,
                 "LKK",
                 ExitStatus::SomeFailed},
        // The combined file counts among the files asked for when the run stops before it.
        RuleCase{"TheCombinedFileCountsWhenNotTried",
                 {S::Site503, S::CommandLineAll},
                 1,
                 0,
                 "XNNN",
                 ExitStatus::SiteError}),
    [](const ::testing::TestParamInfo<RuleCase>& info) { return std::string(info.param.name); });
