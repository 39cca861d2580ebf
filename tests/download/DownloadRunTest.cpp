/*
 * Runs whole downloads against a local HTTP server that serves fixture files, and checks what a
 * run leaves behind. The fixture gathers the services a run needs (settings in memory, scripted
 * prompts, a manual clock, a recording status and a real Qt HTTP client), starts a DownloadSession
 * as a person would, waits for its ended signal and lets queued work run. Each test then compares
 * the status text, the files in a temporary target folder, the paths the server was asked for and
 * the prompts shown. Parametrised suites add server faults, earlier files and shrinking answers;
 * later tests cover OMM answers, HTTPS trust, an abandoned run and settings read anew for each
 * run.
 */
#include "DownloadChoices.h"
#include "DownloadPrompts.h"
#include "DownloadSession.h"
#include "DownloadStatus.h"
#include "EllReg.h"
#include "FakeServices.h"
#include "LocalHttpServer.h"
#include "QStringPrinting.h"
#include "QtHttpClient.h"
#include "QuorvelServices.h"
#include "RecordingStatus.h"
#include "SiteLedger.h"
#include "TestCertificates.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <optional>

namespace {
using Fault = LocalHttpServer::Fault;

// Row numbers in the 32-row selection list, the same numbers DownloadAddresses fills into the
// address forms.
constexpr int Alldat = 0;
constexpr int Amateur = 1;
constexpr int TleNew = 28;
constexpr int Weather = 30;
constexpr int XComm = 31;

// A missing fixture yields a marker text rather than an empty array, so a comparison against it
// fails where an empty file would otherwise match.
QByteArray fixture(const QString& name)
{
    QFile file(QStringLiteral(QUORVEL_TEST_DATA "/tle/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing fixture>");
}

// The size is the decimal byte count, the form in which the status reports a saved file's size.
QString sizeOf(const QString& name)
{
    return QString::number(fixture(name).size());
}

} // namespace

class DownloadRunTest : public ::testing::Test
{
protected:
    DownloadRunTest()
    {
        // A byte a second never stalls a fetch; the answer's deadline ends it.
        limits.connectTimeoutMs = 1000;
        // These limits show up in the failure reasons expected below: a stall reads "no data for
        // 1.5 s" and a late answer "the answer took longer than 2 s".
        limits.stallTimeoutMs = 1500;
        limits.answerTimeoutMs = 2000;
    }

    void SetUp() override
    {
        // The server listens on a free port; server.address() gives the scheme, host and port
        // every expected address is built from.
        ASSERT_TRUE(server.listen());
        ASSERT_TRUE(QDir(temp.path()).mkpath("target"));
        // The trailing slash matters: expected status lines are built as folder plus file name.
        folder = temp.filePath("target") + '/';
        categoryForm = server.address() + "/NORAD/elements/{file}";
        // The combined file lives under a different path from the category files, so the question
        // before it names a different folder.
        combinedAddress = server.address() + "/files/SPACE/ALLDAT.TLE";
    }

    // Builds the 32 selection flags with only the given rows set; a non-null folderText replaces
    // the target folder as the typed folder.
    DownloadChoices choicesOf(const QList<int>& rows, bool textExtension = false) const
    {
        DownloadChoices choices;
        choices.selected = QList<bool>(32, false);
        for (int row : rows)
            choices.selected[row] = true;
        choices.folder = folderText.isNull() ? folder : folderText;
        choices.extension = textExtension ? FileExtension::Txt : FileExtension::Tle;
        return choices;
    }

    // quorvel's services for a person's download with the client given.
    QuorvelServices servicesWith(HttpClient& http)
    {
        QuorvelServices services;
        services.settings = &settings;
        services.http = &http;
        services.prompts = &prompts;
        services.clock = &clock;
        services.answerFolder = temp.filePath("answers");
        services.config.categoryAddress = categoryForm;
        services.config.combinedAddress = combinedAddress;
        services.config.userFile = settingsFile;
        services.config.followDownloads = false;
        return services;
    }

    // A person's download, as the main window starts it, to its end and the message boxes
    // after it.
    void runWith(HttpClient& http, const QList<int>& rows, bool textExtension = false)
    {
        // "Not Found" is the fixture's marker for no install folder; only a test that sets another
        // value gets the install folder written to the settings.
        if (installFolder != "Not Found")
            settings.setString(EllReg::SkyChartKey, EllReg::InstallDirValue, installFolder);
        QuorvelServices services = servicesWith(http);
        DownloadSession session(services, status);
        // DownloadPrompts shows the message boxes that follow the run, such as the combined file's
        // question and its result.
        DownloadPrompts asker(session, prompts, settingsFile);
        bool ended = false;
        QObject::connect(&session, &DownloadSession::ended, [&ended] { ended = true; });
        ASSERT_TRUE(session.start(choicesOf(rows, textExtension), DownloadStarter::Person));
        // A run that never ends fails the test after 20 seconds instead of hanging it.
        ASSERT_TRUE(QTest::qWaitFor([&ended] { return ended; }, 20'000));
        // Processing events once more lets work queued at the end of the run, such as the prompts,
        // take place before the checks.
        QCoreApplication::processEvents();
        // Each run here asks the site afresh: what the site's two hours change is tested
        // apart.
        clock.current = clock.current.addSecs(3 * SiteLedger::IntervalSecs);
        // The steady clock counts milliseconds, so it moves by the same three intervals as the
        // wall clock.
        clock.steady += 3 * SiteLedger::IntervalSecs * 1000;
    }

    void run(const QList<int>& rows, bool textExtension = false)
    {
        // A new client per run picks up any limits a test changed before calling run.
        QtHttpClient http(limits);
        runWith(http, rows, textExtension);
    }

    QString address(const QString& textFileName) const
    {
        return server.address() + "/NORAD/elements/" + textFileName;
    }

    void put(const QString& name, const QByteArray& bytes)
    {
        QFile file(folder + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QByteArray read(const QString& name) const
    {
        QFile file(folder + name);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    QStringList files() const
    {
        return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }

    // The completed line starts and ends with line breaks: one before it, and a blank line after
    // it before the next file's lines.
    QString completedLine(const QString& path, const QString& fixtureName) const
    {
        return "\r\nFile download to " + path + " complete. File size: " + sizeOf(fixtureName) +
               "\r\n\r\n";
    }

    // The server answers requests from the fixture folder, so each category path maps to the
    // fixture of that file name.
    LocalHttpServer server{QStringLiteral(QUORVEL_TEST_DATA "/tle")};
    QTemporaryDir temp;
    HttpLimits limits;
    ScriptedPrompts prompts;
    ManualClock clock;
    MemorySettingsStore settings;
    RecordingStatus status;
    QString folder;
    QString folderText; // null: the target folder
    QString installFolder = QStringLiteral("Not Found");
    QString settingsFile = QStringLiteral("/home/me/.config/quorvel/quorvel.ini");
    QString categoryForm;
    QString combinedAddress;
};

// Files are fetched in row order, one request each, and the status window is shown once and never
// closed by the run.
TEST_F(DownloadRunTest, TwoFilesAreSavedAndReportedLineByLine)
{
    run({Amateur, Weather});

    EXPECT_EQ(status.text, "Downloading \r\n" + address("amateur.txt") +
                               completedLine(folder + "amateur.tle", "amateur.txt") +
                               "Downloading \r\n" + address("weather.txt") +
                               completedLine(folder + "weather.tle", "weather.txt") +
                               "All selected downloads completed");
    EXPECT_EQ(status.events, QStringList({"show"}));
    EXPECT_EQ(files(), QStringList({"amateur.tle", "weather.tle"}));
    EXPECT_EQ(read("amateur.tle"), fixture("amateur.txt"));
    EXPECT_EQ(read("weather.tle"), fixture("weather.txt"));
    EXPECT_EQ(server.requests(),
              QStringList({"/NORAD/elements/amateur.txt", "/NORAD/elements/weather.txt"}));
    EXPECT_TRUE(prompts.shown.isEmpty());
}

// With nothing selected the run still removes category files of zero bytes, under either
// extension; a non-empty category file and a file of another name stay, and the site is not asked.
TEST_F(DownloadRunTest, NothingSelectedOnlyRemovesEmptyCategoryFiles)
{
    put("amateur.txt", "");
    put("geo.tle", "");
    put("x-comm.txt", "kept");
    put("notes.txt", "");
    run({});

    EXPECT_EQ(status.text, "All selected downloads completed");
    EXPECT_EQ(files(), QStringList({"notes.txt", "x-comm.txt"}));
    EXPECT_TRUE(server.requests().isEmpty());
}

// Row 0, the combined file, is fetched only after a yes-or-no question. Declined, it is not
// fetched; accepted, the window is shown for it and closed before the result is told in a second
// message box.
TEST_F(DownloadRunTest, CombinedFileAfterTheQuestion)
{
    const QString question =
        "You have selected to download the TLE file alldat, this file is over 1MB in size and is "
        "likely to take a long time to download, it is also being downloaded from a different "
        "site to all the other files, " +
        server.address() + "/files/SPACE, do you wish to continue?";

    prompts.answers = {false};
    run({Alldat});
    EXPECT_EQ(status.text, "All selected downloads completed");
    ASSERT_EQ(prompts.shown.size(), 1);
    EXPECT_EQ(prompts.shown[0].kind, "yesno");
    EXPECT_EQ(prompts.shown[0].title, ""); // the program's title
    EXPECT_EQ(prompts.shown[0].text, question);
    EXPECT_EQ(status.events, QStringList({"show"}));
    EXPECT_TRUE(files().isEmpty());

    prompts.shown.clear();
    prompts.answers = {true};
    run({Alldat});
    EXPECT_EQ(status.events, QStringList({"show", "show", "close"}));
    EXPECT_EQ(files(), QStringList({"alldat.tle"}));
    EXPECT_EQ(read("alldat.tle"), fixture("alldat.txt"));
    ASSERT_EQ(prompts.shown.size(), 2);
    EXPECT_EQ(prompts.shown[1].kind, "inform");
    EXPECT_EQ(prompts.shown[1].title, "");
    // The file as it was written, whatever its extension.
    EXPECT_EQ(prompts.shown[1].text, "Download of alldat.tle completed from " + combinedAddress +
                                         " filesize of " + sizeOf("alldat.txt"));
    EXPECT_EQ(server.requests(), QStringList({"/files/SPACE/ALLDAT.TLE"}));
}

// earlier are put in the folder before the run, after is the full sorted listing expected
// afterwards, and fresh is the one file holding the downloaded body.
struct ExtensionCase
{
    const char* name;
    bool textExtension;
    QStringList earlier; // each holding "old"
    QStringList after;
    const char* fresh; // the file that holds the new body
};

class DownloadExtension : public DownloadRunTest,
                          public ::testing::WithParamInterface<ExtensionCase>
{
};

TEST_P(DownloadExtension, LeavesTheFilesARenameWould)
{
    const ExtensionCase& c = GetParam();
    for (const QString& name : c.earlier)
        put(name, "old");
    run({Amateur}, c.textExtension);

    EXPECT_EQ(files(), c.after);
    EXPECT_EQ(read(c.fresh), fixture("amateur.txt"));
    for (const QString& name : c.after) {
        if (name != c.fresh) {
            EXPECT_EQ(read(name), "old") << qPrintable(name);
        }
    }
    EXPECT_TRUE(status.text.contains("File download to " + folder + c.fresh + " complete."));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DownloadExtension,
    ::testing::Values(
        ExtensionCase{"TleReplacesBoth",
                      false,
                      {"amateur.tle", "amateur.txt"},
                      {"amateur.tle"},
                      "amateur.tle"},
        ExtensionCase{"TleOverTxtOnly", false, {"amateur.txt"}, {"amateur.tle"}, "amateur.tle"},
        ExtensionCase{
            "TxtLeavesTle", true, {"amateur.tle"}, {"amateur.tle", "amateur.txt"}, "amateur.txt"},
        ExtensionCase{"TxtReplacesTxt",
                      true,
                      {"amateur.tle", "amateur.txt"},
                      {"amateur.tle", "amateur.txt"},
                      "amateur.txt"}),
    [](const auto& info) { return std::string(info.param.name); });

// When the typed folder is the install folder, the run saves into its cat/satellites folder
// instead, and the removal of empty category files happens there too.
TEST_F(DownloadRunTest, TheInstallFolderMeansItsSatelliteFolder)
{
    const QString ciel = temp.filePath("Ciel");
    ASSERT_TRUE(QDir(temp.path()).mkpath("Ciel/cat/satellites"));
    folder = ciel + "/cat/satellites/";
    put("geo.tle", "");
    QFile(ciel + "/geo.txt").open(QIODevice::WriteOnly);
    installFolder = ciel;
    folderText = ciel;
    run({Amateur});

    // The completed line names the satellite folder, not the typed one.
    EXPECT_EQ(status.text, "Downloading \r\n" + address("amateur.txt") +
                               completedLine(folder + "amateur.tle", "amateur.txt") +
                               "All selected downloads completed");
    EXPECT_EQ(files(), QStringList({"amateur.tle"}));
    EXPECT_TRUE(QFile::exists(ciel + "/geo.txt")); // the clean-up follows the switch
    EXPECT_EQ(QDir(ciel).entryList(QDir::Files), QStringList({"geo.txt"}));
}

// A fault placed on amateur.txt only; the other files are served as they are.
struct FailureCase
{
    const char* name;
    Fault fault;
    const char* reason; // {site} stands for the server's address
    int stoppingAnswer; // the answer's status when the run stops there, else 0
};

// The earlier amateur.tle: the whole file with a line of its own before it, so that a file
// replaced by the same sets still shows.
QByteArray earlierAmateur()
{
    return "earlier\r\n" + fixture("amateur.txt");
}

class DownloadFailure : public DownloadRunTest, public ::testing::WithParamInterface<FailureCase>
{
};

// Each case fails amateur with one fault while the combined file's question is declined. Answers
// that stop the run leave weather untried; other faults let weather be saved.
TEST_P(DownloadFailure, KeepsTheEarlierFilesAndSaysWhy)
{
    const FailureCase& c = GetParam();
    server.setFault("/NORAD/elements/amateur.txt", c.fault);
    put("amateur.tle", earlierAmateur());
    put("amateur.txt", "old txt");
    // An empty geo.txt is removed in every case, stopped or not, since neither expected listing
    // holds it.
    put("geo.txt", "");
    prompts.answers = {false};
    run({Alldat, Amateur, Weather});

    // Some faults may show as either of two reasons: "first|second".
    const QStringList reasons = QString(c.reason).replace("{site}", server.address()).split('|');
    QString reason = reasons.first();
    // Whichever alternative appears in the status is used; if none does, the first one is, so the
    // full comparison below shows the mismatch.
    for (const QString& alternative : reasons) {
        if (status.text.contains(" failed: " + alternative + "\r\n"))
            reason = alternative;
    }
    QString expected = "Downloading \r\n" + address("amateur.txt") +
                       "\r\nDownload of amateur.tle from " + address("amateur.txt") +
                       " failed: " + reason + "\r\n\r\n";
    // A stopping answer adds a paragraph saying no more is fetched and the last line counts the
    // file not tried: amateur failed, weather was not tried, and the combined file is left out of
    // the counts, giving "1 of 2". A 404 also names the category and the settings file to correct.
    if (c.stoppingAnswer != 0) {
        expected += QString("The site answered HTTP %1 for amateur.tle and asks clients to stop "
                            "after an error answer, so this run fetches nothing more; quorvel "
                            "asks it nothing on its own until 14:00.%2\r\n\r\n"
                            "1 of 2 selected downloads failed and 1 was not tried after it; the "
                            "run completed")
                        .arg(c.stoppingAnswer)
                        .arg(c.stoppingAnswer == 404
                                 ? " The site does not know the category amateur: deselect "
                                   "amateur.txt, or correct CategoryAddress in " +
                                       settingsFile + "."
                                 : QString());
    } else {
        // Without a stop, weather is fetched and saved after the failure and the last line counts
        // one failure among the two category files.
        expected += "Downloading \r\n" + address("weather.txt") +
                    completedLine(folder + "weather.tle", "weather.txt") +
                    "1 of 2 selected downloads failed; the rest completed";
    }
    EXPECT_EQ(status.text, expected);
    const bool stops = c.stoppingAnswer != 0;
    // Both earlier copies of amateur keep their bytes whatever the fault.
    EXPECT_EQ(read("amateur.tle"), earlierAmateur());
    EXPECT_EQ(read("amateur.txt"), "old txt");
    EXPECT_EQ(files(), stops ? QStringList({"amateur.tle", "amateur.txt"})
                             : QStringList({"amateur.tle", "amateur.txt", "weather.tle"}));
    // Stopped, the run neither asks about nor fetches the combined file.
    EXPECT_EQ(prompts.shown.size(), stops ? 0 : 1);
    EXPECT_EQ(server.requests().contains("/NORAD/elements/weather.txt"), !stops);
    EXPECT_FALSE(server.requests().contains("/files/SPACE/ALLDAT.TLE"));
}

// The timeouts come from the fixture's limits; every HTTP error status and every redirect stops
// the run with that status. Redirects are not followed: the reason gives the new address and the
// settings file to correct. In NoLengthCutAtLineEnd the answer holds 57 sets against the 114 of
// the earlier file, half of it, with no announced length, so it is refused.
INSTANTIATE_TEST_SUITE_P(
    Cases, DownloadFailure,
    ::testing::Values(
        FailureCase{"Stall", Fault::Stall, "no data for 1.5 s", 0},
        FailureCase{"OneByteASecond", Fault::OneByteASecond, "the answer took longer than 2 s", 0},
        FailureCase{"CutMidBody", Fault::CutMidBody,
                    "the connection was closed before the whole file arrived", 0},
        FailureCase{"TextNotice", Fault::TextNotice, "the answer is not element data", 0},
        FailureCase{"HtmlPage", Fault::HtmlPage, "the answer is not element data", 0},
        // Qt may take the body for whole; the run still sees it end within a line.
        FailureCase{"ChunkedCut", Fault::ChunkedCut,
                    "the connection was closed before the whole file arrived|the answer ends "
                    "within a line, so it was most likely cut short",
                    0},
        FailureCase{"NoLengthCutAtLineEnd", Fault::NoLengthCutAtLineEnd,
                    "the answer holds 57 element sets where the file it would replace holds 114, "
                    "and its length was not announced, so it was most likely cut short",
                    0},
        FailureCase{"NeverAnswers", Fault::NeverAnswers, "no data for 1.5 s", 0},
        FailureCase{"NotFound", Fault::NotFound, "HTTP 404 Not Found", 404},
        FailureCase{"PartialContent", Fault::PartialContent, "HTTP 206 Partial Content", 206},
        FailureCase{"Forbidden", Fault::Forbidden, "HTTP 403 Forbidden", 403},
        FailureCase{"TooManyRequests", Fault::TooManyRequests, "HTTP 429 Too Many Requests", 429},
        FailureCase{"ServerError", Fault::ServerError, "HTTP 500 Internal Server Error", 500},
        FailureCase{"MovedPermanently", Fault::MovedPermanently,
                    "the site moved this address to {site}/moved/NORAD/elements/amateur.txt; "
                    "correct the address in /home/me/.config/quorvel/quorvel.ini",
                    301},
        FailureCase{"Found", Fault::Found,
                    "the site moved this address to {site}/moved/NORAD/elements/amateur.txt; "
                    "correct the address in /home/me/.config/quorvel/quorvel.ini",
                    302},
        FailureCase{"TemporaryRedirect", Fault::TemporaryRedirect,
                    "the site moved this address to {site}/moved/NORAD/elements/amateur.txt; "
                    "correct the address in /home/me/.config/quorvel/quorvel.ini",
                    307},
        FailureCase{"PermanentRedirect", Fault::PermanentRedirect,
                    "the site moved this address to {site}/moved/NORAD/elements/amateur.txt; "
                    "correct the address in /home/me/.config/quorvel/quorvel.ini",
                    308}),
    [](const auto& info) { return std::string(info.param.name); });

// earlierFrom gives the fixtures joined into the earlier file, earlierSets their total sets,
// lengthAnnounced whether the answer carries a length, and refused whether the download is
// expected to fail.
struct ShrinkCase
{
    const char* name;
    const char* earlierName;
    QStringList earlierFrom; // the fixtures the earlier file is made of, one after another
    int earlierSets;
    bool lengthAnnounced;
    bool refused;
};

class DownloadShrink : public DownloadRunTest, public ::testing::WithParamInterface<ShrinkCase>
{
};

// amateur.txt holds 114 element sets, weather.txt 46.
TEST_P(DownloadShrink, AFileLosesHalfItsSetsOnlyToAnAnswerOfAnnouncedLength)
{
    const ShrinkCase& c = GetParam();
    QByteArray earlier;
    for (const QString& name : c.earlierFrom)
        earlier += fixture(name);
    // An empty fixture list puts no earlier file at all.
    if (!earlier.isEmpty())
        put(c.earlierName, earlier);
    if (!c.lengthAnnounced)
        server.setFault("/NORAD/elements/amateur.txt", Fault::NoLength);
    run({Amateur});

    if (c.refused) {
        // A refused answer fails with the two set counts, and the last line reads "The selected
        // download failed" because one file was selected.
        EXPECT_EQ(status.text,
                  "Downloading \r\n" + address("amateur.txt") +
                      "\r\nDownload of amateur.tle from " + address("amateur.txt") +
                      " failed: the answer holds 114 element sets where the file it would "
                      "replace holds " +
                      QString::number(c.earlierSets) +
                      ", and its length was not announced, so it was most likely cut short\r\n"
                      "\r\nThe selected download failed; the run completed");
        // Refused, the earlier file is the only file left and its bytes are unchanged.
        EXPECT_EQ(files(), QStringList({c.earlierName}));
        EXPECT_EQ(read(c.earlierName), earlier);
    } else {
        EXPECT_EQ(status.text, "Downloading \r\n" + address("amateur.txt") +
                                   completedLine(folder + "amateur.tle", "amateur.txt") +
                                   "All selected downloads completed");
        EXPECT_EQ(files(), QStringList({"amateur.tle"}));
        EXPECT_EQ(read("amateur.tle"), fixture("amateur.txt"));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DownloadShrink,
    ::testing::Values(
        ShrinkCase{
            "ToHalfWithALength", "amateur.tle", {"amateur.txt", "amateur.txt"}, 228, true, false},
        ShrinkCase{"ToHalfWithoutALength",
                   "amateur.tle",
                   {"amateur.txt", "amateur.txt"},
                   228,
                   false,
                   true},
        ShrinkCase{"ByLessThanHalfWithoutALength",
                   "amateur.tle",
                   {"amateur.txt", "weather.txt"},
                   160,
                   false,
                   false},
        ShrinkCase{"TheCopyItTakesThePlaceOfCounts",
                   "amateur.txt",
                   {"amateur.txt", "amateur.txt"},
                   228,
                   false,
                   true},
        ShrinkCase{"NothingToReplaceWithoutALength", "amateur.tle", {}, 0, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DownloadRunTest, ABodyOverTheLimitFailsLikeAnyFetch)
{
    // A body over maxBodyBytes fails with the limit written in kB, 1024 bytes being "1 kB", and
    // the earlier file keeps its bytes.
    limits.maxBodyBytes = 1024;
    put("amateur.tle", "old tle");
    run({Amateur});

    EXPECT_TRUE(status.text.endsWith(" failed: the file is larger than 1\u00A0kB\r\n\r\n"
                                     "The selected download failed; the run completed"));
    EXPECT_EQ(files(), QStringList({"amateur.tle"}));
    EXPECT_EQ(read("amateur.tle"), "old tle");
}

TEST_F(DownloadRunTest, AnEmptyCategoryKeepsNoFile)
{
    // An empty body for a category removes both copies of its file and counts as completed, not as
    // a failure.
    server.setFault("/NORAD/elements/amateur.txt", Fault::EmptyBody);
    put("amateur.tle", "old tle");
    put("amateur.txt", "");
    run({Amateur});

    EXPECT_EQ(status.text, "Downloading \r\n" + address("amateur.txt") +
                               "\r\nThe site lists no element sets for amateur, so no file "
                               "amateur.tle is kept.\r\n\r\n"
                               "All selected downloads completed");
    EXPECT_TRUE(files().isEmpty());
}

// The last line counts the files the run never tried apart from those that failed, and always
// ends in "completed".
TEST_F(DownloadRunTest, TheLastLineCountsFailedFilesAndFilesNotTriedApart)
{
    const struct
    {
        const char* what;
        QList<int> rows;
        std::optional<Fault> amateurFault;
        const char* lastLine;
    } cases[] = {
        {"all saved", {Amateur, Weather}, std::nullopt, "All selected downloads completed"},
        {"one failed",
         {Amateur, Weather},
         Fault::HtmlPage,
         "1 of 2 selected downloads failed; the rest completed"},
        {"stopped after the first",
         {Amateur, TleNew, Weather, XComm},
         Fault::NotFound,
         "1 of 4 selected downloads failed and 3 were not tried after it; the run completed"},
        {"none selected", {}, std::nullopt, "All selected downloads completed"},
    };
    // The cases share one fixture, so each sets or clears the amateur fault and empties the status
    // text before its run.
    for (const auto& c : cases) {
        if (c.amateurFault)
            server.setFault("/NORAD/elements/amateur.txt", *c.amateurFault);
        else
            server.clearFaults();
        status.text.clear();
        run(c.rows);
        // The last line follows a line break, unless it is the whole text, as when nothing was
        // selected.
        EXPECT_TRUE(status.text.endsWith(QString("\n") + c.lastLine) || status.text == c.lastLine)
            << c.what << ": " << qPrintable(status.text);
    }
}

// A folder that can take no file asks the site nothing: its answers would be lost, and with
// them the site's two hours.
TEST_F(DownloadRunTest, AFolderThatCanTakeNoFileAsksNothing)
{
    // A file named blocker stands where a folder would be made, so the typed folder cannot be
    // created.
    put("blocker", "a file where the folder would be");
    folderText = folder + "blocker/sub";
    run({Amateur, Weather});

    // The status quotes the typed folder with a trailing slash added, then the reason it cannot be
    // made.
    EXPECT_TRUE(status.text.startsWith("The folder " + folder + "blocker/sub/ cannot be made: "))
        << qPrintable(status.text);
    EXPECT_TRUE(status.text.endsWith(
        ". This run asks the site nothing.\r\n\r\nNone of the selected downloads was tried; the "
        "run completed"))
        << qPrintable(status.text);
    // The folder is checked before anything is fetched, so the server gets no request and both
    // files count as not tried.
    EXPECT_TRUE(server.requests().isEmpty());
    EXPECT_EQ(files(), QStringList({"blocker"}));
}

// A file that cannot be saved changes nothing, and counts as failed; its answer is kept, so the
// next run within the two hours writes it without asking again.
TEST_F(DownloadRunTest, AFileThatCannotBeSavedChangesNothingAndCounts)
{
    // A folder named amateur.tle stands where the file would be written, so saving it fails while
    // weather is saved as usual.
    ASSERT_TRUE(QDir(folder).mkpath("amateur.tle"));
    run({Amateur, Weather});

    EXPECT_TRUE(status.text.contains("\r\nSaving " + folder + "amateur.tle failed: "))
        << qPrintable(status.text);
    EXPECT_TRUE(status.text.endsWith("1 of 2 selected downloads failed; the rest completed"));
    EXPECT_EQ(files(), QStringList({"weather.tle"}));
}

TEST_F(DownloadRunTest, AFailedCombinedFileKeepsTheEarlierOneAndSaysWhy)
{
    // Each fault is tried in turn on the combined file, with both earlier copies put back before
    // each run.
    for (const auto& [fault, reason] :
         {std::pair{Fault::NotFound, QString("HTTP 404 Not Found")},
          std::pair{Fault::HtmlPage, QString("the answer is not element data")},
          std::pair{Fault::MovedPermanently,
                    "the site moved this address to " + server.address() +
                        "/moved/files/SPACE/ALLDAT.TLE; correct the address in " + settingsFile}}) {
        server.setFault("/files/SPACE/ALLDAT.TLE", fault);
        put("alldat.tle", "old");
        put("alldat.txt", "old txt");
        prompts.shown.clear();
        run({Alldat});

        // Two prompts are shown, the question and then the result; the result names the written
        // file, the combined address and the reason.
        ASSERT_EQ(prompts.shown.size(), 2);
        EXPECT_EQ(prompts.shown[1].kind, "inform");
        EXPECT_EQ(prompts.shown[1].text,
                  "Download of alldat.tle from " + combinedAddress + " failed: " + reason);
        // A failed combined file leaves both earlier copies of alldat in place.
        EXPECT_EQ(files(), QStringList({"alldat.tle", "alldat.txt"}));
        EXPECT_EQ(read("alldat.tle"), "old");
    }
}

TEST_F(DownloadRunTest, ADeadNetworkEndsTheRunAtTheFirstFailure)
{
    // Nothing listens at this address, so the first connection cannot be opened.
    categoryForm = LocalHttpServer::addressWhereNothingListens() + "/NORAD/elements/{file}";
    put("amateur.tle", "old tle");
    run({Alldat, Amateur, Weather, XComm});

    // The run names the amateur address it tried, built from the same form.
    EXPECT_TRUE(status.text.startsWith("Downloading \r\n" +
                                       categoryForm.replace("{file}", "amateur.txt") +
                                       "\r\nDownload of amateur.tle from "))
        << qPrintable(status.text);
    // Failing to connect stops the run at once: of the three selected files, amateur failed and
    // the other two were not tried, the combined file among them.
    EXPECT_TRUE(status.text.endsWith("\r\n\r\nNo connection to the site could be opened, so "
                                     "this run fetches nothing more\r\n\r\n"
                                     "1 of 3 selected downloads failed and 2 were not "
                                     "tried after it; the run completed"))
        << qPrintable(status.text);
    // Only one file was tried, and the combined file's question was never shown.
    EXPECT_EQ(status.text.count("Downloading "), 1);
    EXPECT_TRUE(prompts.shown.isEmpty());
    EXPECT_EQ(files(), QStringList({"amateur.tle"}));
    EXPECT_EQ(read("amateur.tle"), "old tle");
}

TEST_F(DownloadRunTest, AnAbandonedRunLeavesTheFileInFlightAsItWas)
{
    // Weather stalls so the run is still waiting for it when it is abandoned.
    server.setFault("/NORAD/elements/weather.txt", Fault::Stall);
    put("amateur.txt", "old amateur");
    put("weather.tle", "old weather");
    {
        QtHttpClient http(limits);
        QuorvelServices services = servicesWith(http);
        DownloadSession session(services, status);
        ASSERT_TRUE(session.start(choicesOf({Amateur, Weather}), DownloadStarter::Person));
        // Two requests mean amateur was fetched and weather has been asked for.
        ASSERT_TRUE(QTest::qWaitFor([&] { return server.requests().size() == 2; }));
        // The session and its client are destroyed at the end of this block, with the weather
        // fetch still in flight.
        session.abandon();
    }
    QTest::qWait(2200); // past the answer's deadline: nothing of the run is left to act

    EXPECT_EQ(read("weather.tle"), "old weather");
    // Amateur, saved before the abandonment, holds the new body as a .tle file.
    EXPECT_EQ(read("amateur.tle"), fixture("amateur.txt"));
    // Removing the copy it replaces waits for the end of the run, which never came.
    EXPECT_EQ(files(), QStringList({"amateur.tle", "amateur.txt", "weather.tle"}));
}

TEST_F(DownloadRunTest, RemovesOnlyTheLeftoversOfItsOwnSaving)
{
    // A leftover is a category file name, eight hex digits and ".part"; the others differ in
    // having no digits, a name that is not a category file, a letter that is not hex, or a further
    // suffix.
    const QStringList leftovers = {"amateur.tle.0123abcd.part", "alldat.txt.ffffffff.part"};
    const QStringList others = {"amateur.tle.part", "notes.txt.0123abcd.part",
                                "amateur.tle.0123abcg.part", "amateur.tle.0123abcd.part.bak"};
    for (const QString& name : leftovers + others)
        put(name, "part");
    // The leftovers go even in a run that selects nothing.
    run({});

    QStringList expected = others;
    expected.sort();
    // entryList sorts by name, so the expected list is sorted to compare.
    EXPECT_EQ(files(), expected);
}

TEST_F(DownloadRunTest, TheCurrentAddressFormFetchesEveryCategoryByGroup)
{
    // Both the category form and the combined address ask for a group in the query.
    categoryForm = server.address() + "/NORAD/elements/gp.php?GROUP={category}&FORMAT=tle";
    combinedAddress = server.address() + "/NORAD/elements/gp.php?GROUP=active&FORMAT=tle";
    run({Alldat, TleNew, XComm});

    // Category rows are fetched in row order and the combined file, though row 0, after them.
    EXPECT_EQ(server.requests(),
              QStringList({"/NORAD/elements/gp.php?GROUP=last-30-days&FORMAT=tle",
                           "/NORAD/elements/gp.php?GROUP=x-comm&FORMAT=tle",
                           "/NORAD/elements/gp.php?GROUP=active&FORMAT=tle"}));
    // The question names the combined address's folder, cut at the last slash before the query.
    EXPECT_TRUE(prompts.shown[0].text.contains(", " + server.address() +
                                               "/NORAD/elements, do you wish to continue?"));
    EXPECT_EQ(files(), QStringList({"alldat.tle", "tle-new.tle", "x-comm.tle"}));
    EXPECT_EQ(read("tle-new.tle"), fixture("tle-new.txt"));
    EXPECT_EQ(read("x-comm.tle"), fixture("x-comm.txt"));
    EXPECT_EQ(read("alldat.tle"), fixture("alldat.txt"));
}

TEST_F(DownloadRunTest, OverHttpsOnlyFromASiteTheClientTrusts)
{
    // The certificates are made with the openssl tool; without it the test cannot run.
    const std::optional<TestCertificates> certificates = TestCertificates::make(temp.path());
    ASSERT_TRUE(certificates) << "the openssl tool could not make the test certificates";
    ASSERT_TRUE(server.listenWithTls(certificates->server, certificates->serverKey));
    categoryForm = server.address() + "/NORAD/elements/{file}";
    put("weather.tle", "old weather");

    // This client trusts the test authority, so the server's certificate is accepted.
    QtHttpClient trusting(limits, {certificates->authority});
    runWith(trusting, {Amateur});
    EXPECT_EQ(status.text, "Downloading \r\n" + address("amateur.txt") +
                               completedLine(folder + "amateur.tle", "amateur.txt") +
                               "All selected downloads completed");
    EXPECT_EQ(read("amateur.tle"), fixture("amateur.txt"));

    // This client uses only the system's trust, which does not hold the test authority, so the
    // fetch fails and the earlier weather file keeps its bytes.
    QtHttpClient systemTrust(limits);
    status.text.clear();
    runWith(systemTrust, {Weather});
    EXPECT_TRUE(status.text.contains(" failed: the site's certificate is not trusted: "))
        << qPrintable(status.text);
    EXPECT_TRUE(status.text.endsWith("The selected download failed; the run completed"));
    EXPECT_EQ(read("weather.tle"), "old weather");
}

// A site that answers in CSV for one category, JSON for another and TLE text for a third: every
// object the TLE columns carry is in its file, and each one left out is named with its reason,
// the first twenty one a line. An answer of which nothing can be written keeps the old file.
TEST_F(DownloadRunTest, OmmAnswersAreWrittenAsTleFilesAndWhatIsLeftOutIsNamed)
{
    // The header names the OMM fields a CSV answer carries, one object per row.
    const QByteArray header = "OBJECT_NAME,OBJECT_ID,EPOCH,MEAN_MOTION,ECCENTRICITY,INCLINATION,"
                              "RA_OF_ASC_NODE,ARG_OF_PERICENTER,MEAN_ANOMALY,EPHEMERIS_TYPE,"
                              "CLASSIFICATION_TYPE,NORAD_CAT_ID,ELEMENT_SET_NO,REV_AT_EPOCH,BSTAR,"
                              "MEAN_MOTION_DOT,MEAN_MOTION_DDOT\r\n";
    // The name is quoted so that a comma inside it, as in "NEW, SAT", stays within one field.
    const auto row = [](const QByteArray& name, int number, const QByteArray& motion) {
        return "\"" + name + "\",1998-067A,2008-09-20T12:25:40.104192," + motion +
               ",.0006703,51.6416,247.4627,130.5360,325.0288,0,U," + QByteArray::number(number) +
               ",292,56353,-.11606E-4,-.00002182,0\r\n";
    };
    // ISS is a valid object; 100123 is a six-digit catalogue number, which the expected line
    // writes as "A0123"; 400001 is past the largest number the columns can carry; the 22 FAST rows
    // move too fast to be written.
    QByteArray csv = header + row("ISS (ZARYA)", 25544, "15.72125391") +
                     row("NEW, SAT", 100123, "15.5") + row("FAR", 400001, "15.5");
    for (int i = 0; i < 22; ++i)
        csv += row("FAST " + QByteArray::number(i), 70000 + i, "100.1");
    const QByteArray json = "[{\"OBJECT_NAME\":\"ISS (ZARYA)\",\"OBJECT_ID\":\"1998-067A\","
                            "\"EPOCH\":\"2008-09-20T12:25:40.104192\",\"MEAN_MOTION\":15.72125391,"
                            "\"ECCENTRICITY\":0.0006703,\"INCLINATION\":51.6416,"
                            "\"RA_OF_ASC_NODE\":247.4627,\"ARG_OF_PERICENTER\":130.536,"
                            "\"MEAN_ANOMALY\":325.0288,\"EPHEMERIS_TYPE\":0,"
                            "\"CLASSIFICATION_TYPE\":\"U\",\"NORAD_CAT_ID\":25544,"
                            "\"ELEMENT_SET_NO\":292,\"REV_AT_EPOCH\":56353,\"BSTAR\":-1.1606e-05,"
                            "\"MEAN_MOTION_DOT\":-2.182e-05,\"MEAN_MOTION_DDOT\":0}]";
    QTemporaryDir site;
    const auto serve = [&site](const QString& name, const QByteArray& bytes) {
        QFile file(site.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    serve("amateur.txt", csv);
    serve("weather.txt", json);
    serve("x-comm.txt", fixture("x-comm.txt"));
    // Science's answer holds one object that cannot be written, so nothing can replace the earlier
    // science.tle.
    serve("science.txt", header + row("FAST", 70000, "100.1"));
    serve("visual.txt", header + row("MÉTÉOR-M 2", 40069, "14.2"));
    LocalHttpServer omm(site.path());
    ASSERT_TRUE(omm.listen());
    categoryForm = omm.address() + "/NORAD/elements/gp.php?GROUP={category}&FORMAT=csv";
    put("science.tle", fixture("science.txt"));
    // Rows 25 and 29 have no named constant; the comments give their categories.
    run({Amateur, 25 /* science */, 29 /* visual */, Weather, XComm});

    // The name line is padded with spaces to 24 characters, and each set takes three CRLF-ended
    // lines.
    const QByteArray iss =
        "ISS (ZARYA)             \r\n"
        "1 25544U 98067A   08264.51782528 -.00002182  00000-0 -11606-4 0  2927\r\n"
        "2 25544  51.6416 247.4627 0006703 130.5360 325.0288 15.72125391563537\r\n";
    EXPECT_EQ(read("weather.tle"), iss);
    EXPECT_EQ(read("x-comm.tle"), fixture("x-comm.txt"));
    EXPECT_EQ(read("science.tle"), fixture("science.txt"));
    const QByteArray amateur = read("amateur.tle");
    EXPECT_TRUE(amateur.startsWith(iss + "NEW, SAT                \r\n1 A0123U "))
        << amateur.data();
    // Six line ends mean two sets, ISS and NEW, SAT; the other 23 objects are left out.
    EXPECT_EQ(amateur.count("\r\n"), 6);

    // The list names 20 objects, FAR and FAST 0 to 18, one a line; the remaining 3 are counted in
    // a closing line.
    QString leftOut = "\r\nObjects left out of amateur.tle:\r\n"
                      "  400001 FAR: its catalogue number is past 339999, the largest the TLE "
                      "columns can carry\r\n";
    for (int i = 0; i < 19; ++i)
        leftOut += QString("  %1 FAST %2: its MEAN_MOTION 100.1 is outside 0 to 99.99999999 "
                           "revolutions a day\r\n")
                       .arg(70000 + i)
                       .arg(i);
    leftOut += "  and 3 more objects left out of amateur.tle\r\n\r\n";
    EXPECT_TRUE(
        status.text.contains(" complete. File size: " + QString::number(amateur.size()) + leftOut))
        << qPrintable(status.text);
    // A name is written as other programs read it, and the status says how.
    EXPECT_TRUE(read("visual.tle").startsWith("METEOR-M 2              \r\n1 40069U"));
    EXPECT_TRUE(status.text.contains(
        "File size: " + QString::number(read("visual.tle").size()) +
        "\r\nNames changed in visual.tle (a name line holds at most 24 characters, in "
        "ASCII):\r\n  40069 \"MÉTÉOR-M 2\" written as \"METEOR-M 2\"\r\n\r\n"))
        << qPrintable(status.text);
    // With no object that can be written, the download fails, naming the answer's format, and
    // still lists what was left out.
    EXPECT_TRUE(status.text.contains(
        "\r\nDownload of science.tle from " + omm.address() +
        "/NORAD/elements/gp.php?GROUP=science&FORMAT=csv failed: the one object of the "
        "answer (OMM CSV) cannot be written as an element set\r\nObjects left out of "
        "science.tle:\r\n  70000 FAST: its MEAN_MOTION 100.1 is outside"))
        << qPrintable(status.text);
    // Of the five selected files only science failed.
    EXPECT_TRUE(status.text.endsWith("1 of 5 selected downloads failed; the rest completed"));
}

// An empty answer never takes the place of a file of element sets, nor an OMM text that cannot
// be read; both keep the file and say why.
TEST_F(DownloadRunTest, AnEmptyOrUnreadableAnswerKeepsAFileOfSets)
{
    QTemporaryDir site;
    QFile broken(site.filePath("amateur.txt"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    // The JSON text stops after 22 bytes, which the expected reason quotes as the byte where it
    // ends early.
    broken.write("[{\"OBJECT_NAME\":\"ISS\",");
    broken.close();
    LocalHttpServer omm(site.path());
    ASSERT_TRUE(omm.listen());
    // Science's answer is empty, while the earlier science.tle holds sets, so the earlier file
    // must stay.
    omm.setFault("/NORAD/elements/science.txt", Fault::EmptyBody);
    QFile empty(site.filePath("science.txt"));
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();
    categoryForm = omm.address() + "/NORAD/elements/{file}";
    put("science.tle", fixture("science.txt"));
    put("amateur.tle", fixture("amateur.txt"));
    run({Amateur, 25 /* science */});

    EXPECT_EQ(read("science.tle"), fixture("science.txt"));
    EXPECT_EQ(read("amateur.tle"), fixture("amateur.txt"));
    // Unreadable JSON fails the download and gives where the text ended.
    EXPECT_TRUE(status.text.contains("amateur.txt failed: the answer is OMM JSON that cannot be "
                                     "read (the text ends early at byte 22)\r\n"))
        << qPrintable(status.text);
    // An empty answer against a file of sets fails, giving the earlier count.
    EXPECT_TRUE(status.text.contains("science.txt failed: the answer holds no element sets where "
                                     "the file it would replace holds 67, so the file was kept"))
        << qPrintable(status.text);
}

// Each run goes by the settings of its day, read anew: a corrected address counts at the next
// run, and a kept answer is written with the settings of the moment it is written.
TEST_F(DownloadRunTest, EachRunGoesByTheSettingsOfItsDay)
{
    const QByteArray header = "OBJECT_NAME,OBJECT_ID,EPOCH,MEAN_MOTION,ECCENTRICITY,INCLINATION,"
                              "RA_OF_ASC_NODE,ARG_OF_PERICENTER,MEAN_ANOMALY,EPHEMERIS_TYPE,"
                              "CLASSIFICATION_TYPE,NORAD_CAT_ID,ELEMENT_SET_NO,REV_AT_EPOCH,BSTAR,"
                              "MEAN_MOTION_DOT,MEAN_MOTION_DDOT\r\n";
    const auto row = [](const QByteArray& name, int number) {
        return name +
               ",1998-067A,2008-09-20T12:25:40.104192,15.72125391,.0006703,51.6416,"
               "247.4627,130.5360,325.0288,0,U," +
               QByteArray::number(number) + ",292,56353,-.11606E-4,-.00002182,0\r\n";
    };
    QTemporaryDir site;
    QFile answer(site.filePath("amateur.txt"));
    ASSERT_TRUE(answer.open(QIODevice::WriteOnly));
    answer.write(header + row("ISS (ZARYA)", 25544) + row("NEW SAT", 100123));
    answer.close();
    LocalHttpServer omm(site.path());
    ASSERT_TRUE(omm.listen());

    QFile ini(temp.filePath("quorvel.ini"));
    // Each call rewrites the whole settings file, truncating it, before the next run reads it.
    const auto settings = [&](const QString& address, const char* numbers) {
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ini.write(("[download]\nCategoryAddress=" + address + "/NORAD/elements/{file}\n" +
                   "SixDigitNumbers=" + numbers + "\n")
                      .toUtf8());
        ini.close();
    };
    QtHttpClient http(limits);
    QuorvelServices services = servicesWith(http);
    // Settings are loaded from the file at each run start rather than once, so each rewrite takes
    // effect at the next run.
    services.readConfig = [&ini] { return QuorvelConfig::load(ini.fileName(), QString()); };
    DownloadSession session(services, status);
    const auto download = [&] {
        QSignalSpy ended(&session, &DownloadSession::ended);
        // Runs here are started as by the schedule, not by a person.
        ASSERT_TRUE(session.start(choicesOf({Amateur}), DownloadStarter::Schedule));
        ASSERT_TRUE(ended.wait(10'000));
    };

    // Nothing listens at the first address, so the first run never reaches the OMM server.
    settings(LocalHttpServer::addressWhereNothingListens(), "letter");
    download();
    EXPECT_TRUE(omm.requests().isEmpty());
    // With the address corrected, the next run asks the server once and, with SixDigitNumbers set
    // to "letter", writes NEW SAT.
    settings(omm.address(), "letter");
    download();
    EXPECT_EQ(omm.requests().size(), 1);
    EXPECT_TRUE(read("amateur.tle").contains("NEW SAT"));
    // Within the two hours: the answer kept, written without the six-digit object now.
    settings(omm.address(), "leave-out");
    download();
    EXPECT_EQ(omm.requests().size(), 1);
    EXPECT_TRUE(read("amateur.tle").startsWith("ISS (ZARYA)"));
    EXPECT_FALSE(read("amateur.tle").contains("NEW SAT"));
}
