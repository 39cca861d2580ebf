/*
 * Runs each SiteCase's steps against a local HTTP server that enforces the two-hour rule by the
 * fake clock. After every step, the wall clock and the steady clock both move on one minute. Once
 * all steps are done, the test compares what happened with the case's expectations. It checks the
 * number of requests the server logged and the files in the target folder and in "elsewhere". It
 * also checks the texts gathered from status windows and the scheduler, and the questions the
 * scripted prompts were shown.
 */
#include "CategoryCatalogue.h"
#include "DownloadFixture.h"
#include "DownloadSession.h"
#include "Scheduler.h"
#include "SiteTiming.h"

#include <QDir>
#include <QFile>
#include <QTest>

// Whatever a person or the schedule does, the site sees one request per group in two hours,
// and none after an error answer that no person confirmed; the files asked for are written
// every time from the freshest answer there is.
namespace {
using Fault = LocalHttpServer::Fault;

// Rows of the category catalogue that choices() selects; every run asks for exactly these three.
constexpr int Amateur = 1;
constexpr int Noaa = 17;
constexpr int Weather = 30;

// What a case does, one step a minute after the other.
enum class Step
{
    Download,          // a person presses "Download": amateur, noaa and weather as .tle
    DownloadElsewhere, // the same into another folder
    DownloadTxt,       // the same as .txt
    Restart,           // quorvel starts again
    Scheduled,         // a scheduled run of the same comes due
    TwoHoursLater,     // the site's two hours pass
    SiteRecovers,      // the site answers files again
    AnswerNo,          // the next question is answered No
    AnswerYes,         // the next question is answered Yes
};

// Cases are written positionally, so the order of these fields is the order of each brace list
// below.
struct SiteCase
{
    const char* name;
    QList<Step> steps;
    // A fault of the site's from the start, for amateur.
    std::optional<Fault> amateurFault;
    // Another program on this address fetched amateur half an hour before the first step.
    bool fetchedElsewhere = false;
    // Total requests the server logged over the whole case. For example, PressTwice expects 3: the
    // first press fetches the three groups, and the second press asks the site nothing.
    int requests;
    // The files of the target folder and of the other folder after the last step.
    QStringList files;
    QStringList elsewhere;
    // Said in the status window of some run, or the scheduler's.
    QStringList said;
    // The questions shown, in order.
    QStringList asked;
};

// Google Test prints a failing parameter through this, so only the case's name is shown.
void PrintTo(const SiteCase& c, std::ostream* out)
{
    *out << c.name;
}

const QStringList AllTle = {"amateur.tle", "noaa.tle", "weather.tle"};
// Ends at "File size: " so that it matches the status line whatever size was written.
const QString WrittenAgain =
    "amateur.tle written from the site's answer of 12:00 (the site updates its data every 2 "
    "hours and is asked again from 14:00). File size: ";
// The question shown before asking the site again within two hours of an error answer; the cases
// expect it with the "yesno-default-no" kind.
const QString AskAgain =
    "The site answered HTTP 503 Service Unavailable for amateur.tle at 12:00. Asking it again "
    "soon after an error answer can get this computer's address blocked by the site, and then "
    "no download works at all; quorvel asks it again on its own from 14:00.\n\nAsk the site "
    "again now anyway?";
} // namespace

class SiteRuleTest : public DownloadFixture, public ::testing::WithParamInterface<SiteCase>
{
protected:
    // The server judges the two-hour rule by clock.current, the same fake time the program sees,
    // so moving the clock moves both.
    void SetUp() override
    {
        DownloadFixture::SetUp();
        server.keepTwoHourRule([this] { return clock.current; });
        ASSERT_TRUE(QDir(temp.path()).mkpath("elsewhere"));
    }

    DownloadChoices choices(const QString& folder, FileExtension extension) const
    {
        DownloadChoices chosen;
        // Every row starts unselected, and the selection is sized to the catalogue, before the
        // three groups are switched on.
        chosen.selected = QList<bool>(CategoryCatalogue::RowCount, false);
        for (int row : {Amateur, Noaa, Weather})
            chosen.selected[row] = true;
        chosen.folder = folder;
        chosen.extension = extension;
        return chosen;
    }

    // qWaitFor keeps running the event loop until the session stops, or fails after its default
    // timeout. Each run's status text is appended to said, so a case's checks search across all of
    // its runs.
    void waitForTheRun()
    {
        ASSERT_TRUE(QTest::qWaitFor([this] { return !downloads().session().isRunning(); }));
        said += statusWindowText();
    }

    // check() may start a run. The waiting text is added on every call, so TwoHoursLater adds it
    // once per simulated minute.
    void checkSchedule()
    {
        downloads().scheduler().check();
        said += downloads().scheduler().waitingText();
        if (downloads().session().isRunning())
            waitForTheRun();
    }

    // An ASSERT inside this void helper only leaves the helper on failure; the test goes on to its
    // later checks.
    void personDownloads(const QString& folder, FileExtension extension)
    {
        ASSERT_TRUE(
            downloads().session().start(choices(folder, extension), DownloadStarter::Person));
        waitForTheRun();
    }

    void take(Step step)
    {
        switch (step) {
        case Step::Download:
            return personDownloads(target(), FileExtension::Tle);
        case Step::DownloadElsewhere:
            return personDownloads(temp.filePath("elsewhere"), FileExtension::Tle);
        case Step::DownloadTxt:
            return personDownloads(target(), FileExtension::Txt);
        case Step::Restart:
            restartDownloads();
            return;
        // Armed with the current time and checked at once, so the scheduled run comes due at this
        // very step.
        case Step::Scheduled: {
            Scheduler& scheduler = downloads().scheduler();
            scheduler.arm(choices(target(), FileExtension::Tle), clock.current);
            return checkSchedule();
        }
        // One check per minute of SiteTiming::IntervalSecs. Both clocks move together so that
        // neither the server nor the program sees time pass differently.
        case Step::TwoHoursLater:
            // The scheduler checks once a minute meanwhile, as it does while armed.
            for (qint64 minute = 0; minute < SiteTiming::IntervalSecs / 60; ++minute) {
                clock.current = clock.current.addSecs(60);
                // The steady clock counts milliseconds, so one minute is 60'000.
                clock.steady += 60'000;
                checkSchedule();
            }
            return;
        case Step::SiteRecovers:
            server.clearFaults();
            return;
        case Step::AnswerNo:
            // The answer is queued before the Download step that asks the question, so it is
            // waiting when the question comes.
            prompts.answers << false;
            return;
        case Step::AnswerYes:
            prompts.answers << true;
            return;
        }
    }

    static QStringList filesIn(const QString& folder)
    {
        // Sorted by name, to compare with a sorted expectation.
        return QDir(folder).entryList(QDir::Files, QDir::Name);
    }

    QString said;
};

TEST_P(SiteRuleTest, TheSiteIsAskedOnlyWhenItCanHaveSomethingNew)
{
    const SiteCase& c = GetParam();
    // The fault is in place before the first step, so the first run's amateur request already
    // meets it.
    if (c.amateurFault)
        server.setFault("/NORAD/elements/amateur.txt", *c.amateurFault);
    if (c.fetchedElsewhere)
        server.servedElsewhere("/NORAD/elements/amateur.txt", clock.current.addSecs(-30 * 60));
    for (Step step : c.steps) {
        take(step);
        // Each step is followed by one minute on both clocks, so a case's steps fall a minute
        // apart.
        clock.current = clock.current.addSecs(60);
        clock.steady += 60'000;
    }

    // On a mismatch, the logged request paths are printed for tracing.
    EXPECT_EQ(server.requests().size(), c.requests) << qPrintable(server.requests().join(' '));
    // A copy is sorted so that the expectation can list files in any order.
    QStringList files = c.files;
    files.sort();
    EXPECT_EQ(filesIn(target()), files);
    EXPECT_EQ(filesIn(temp.filePath("elsewhere")), c.elsewhere);
    for (const QString& text : c.said)
        EXPECT_TRUE(said.contains(text)) << qPrintable(text) << "\nnot in\n" << qPrintable(said);
    QStringList asked;
    for (const ScriptedPrompts::Shown& shown : prompts.shown)
        asked << shown.kind + ": " + shown.text;
    EXPECT_EQ(asked, c.asked);
    // A file in "elsewhere" of the same size as its namesake in the target fits both being written
    // from the same site answer.
    for (const QString& name : filesIn(temp.filePath("elsewhere")))
        EXPECT_EQ(QFile(temp.filePath("elsewhere/") + name).size(), QFile(target() + name).size());
}

// Worked counts: in A503ThenPressAgainWithNo, the first run gets 503 on amateur and stops after 1
// request, and the No answer keeps the second run from asking anything, so the total is 1. In
// A503ThenPressAgainWithYes it is 1 plus 3 after the site recovers, so 4.
// AfterTheTwoHoursTheSiteIsAskedAgain makes 3 plus 3, so 6.
INSTANTIATE_TEST_SUITE_P(
    Cases, SiteRuleTest,
    ::testing::Values(
        SiteCase{"PressTwice",
                 {Step::Download, Step::Download},
                 {},
                 false,
                 3,
                 AllTle,
                 {},
                 {WrittenAgain, "weather.tle written from the site's answer of 12:00",
                  "All selected downloads completed"},
                 {}},
        SiteCase{"AnotherFolder",
                 {Step::Download, Step::DownloadElsewhere},
                 {},
                 false,
                 3,
                 AllTle,
                 AllTle,
                 {"elsewhere/amateur.tle written from the site's answer of 12:00"},
                 {}},
        SiteCase{"TheOtherExtension",
                 {Step::Download, Step::DownloadTxt},
                 {},
                 false,
                 3,
                 AllTle + QStringList{"amateur.txt", "noaa.txt", "weather.txt"},
                 {},
                 {"amateur.txt written from the site's answer of 12:00"},
                 {}},
        SiteCase{"RestartBetween",
                 {Step::Download, Step::Restart, Step::Download},
                 {},
                 false,
                 3,
                 AllTle,
                 {},
                 {WrittenAgain},
                 {}},
        SiteCase{"ScheduledRunAfterAPersons",
                 {Step::Download, Step::Scheduled},
                 {},
                 false,
                 3,
                 AllTle,
                 {},
                 {"Scheduled download, started at", WrittenAgain},
                 {}},
        SiteCase{"AfterTheTwoHoursTheSiteIsAskedAgain",
                 {Step::Download, Step::TwoHoursLater, Step::Download},
                 {},
                 false,
                 6,
                 AllTle,
                 {},
                 {},
                 {}},
        SiteCase{"TheNoticeForAGroupSomeoneElseFetched",
                 {Step::Download, Step::Download},
                 {},
                 true,
                 // amateur refused, the run stops; the second asks only for the other two
                 3,
                 {"noaa.tle", "weather.tle"},
                 {},
                 {"The site answered HTTP 403 for amateur.tle: \"GP data has not updated since "
                  "your last successful download of GROUP=amateur at",
                  "UTC. Data is updated once every 2 hours.\"", "amateur.tle was left as it is.",
                  "it is asked for amateur.tle again from 13:30.",
                  "amateur.tle was left as it is: the site has had nothing new since a download "
                  "at 11:30 (the site updates its data every 2 hours and is asked again from "
                  "13:30)"},
                 {}},
        SiteCase{"A503ThenPressAgainWithNo",
                 {Step::Download, Step::AnswerNo, Step::Download},
                 Fault::Unavailable,
                 false,
                 1,
                 {},
                 {},
                 {"The site answered HTTP 503 for amateur.tle and asks clients to stop after an "
                  "error answer, so this run fetches nothing more; quorvel asks it nothing on "
                  "its own until 14:00.",
                  "so this run asks it nothing"},
                 {"yesno-default-no: " + AskAgain}},
        SiteCase{"A503ThenPressAgainWithYes",
                 {Step::Download, Step::SiteRecovers, Step::AnswerYes, Step::Download},
                 Fault::Unavailable,
                 false,
                 4,
                 AllTle,
                 {},
                 {"All selected downloads completed"},
                 {"yesno-default-no: " + AskAgain}},
        SiteCase{"A503ThenTheScheduledRunWaits",
                 {Step::Download, Step::SiteRecovers, Step::Scheduled},
                 Fault::Unavailable,
                 false,
                 1,
                 {},
                 {},
                 {"The site answered HTTP 503 Service Unavailable for amateur.tle at 12:00: the "
                  "scheduled download waits until 14:00, since asking it again soon after an "
                  "error answer can get this computer's address blocked."},
                 {}},
        SiteCase{"A503ThenTheScheduledRunAfterTheTwoHours",
                 {Step::Download, Step::SiteRecovers, Step::Scheduled, Step::TwoHoursLater},
                 Fault::Unavailable,
                 false,
                 4,
                 AllTle,
                 {},
                 {"Scheduled download, started at"},
                 {}},
        SiteCase{"A404",
                 {Step::Download},
                 Fault::NotFound,
                 false,
                 1,
                 {},
                 {},
                 // The user's own settings file, by its full path.
                 {"The site does not know the category amateur: deselect amateur.txt, or "
                  "correct CategoryAddress in /",
                  "/config/quorvel/quorvel.ini."},
                 {}}),
    [](const ::testing::TestParamInfo<SiteCase>& info) { return std::string(info.param.name); });
