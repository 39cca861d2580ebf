/*
 * Runs the built quorvel program as a child process, with the display variables removed and HOME
 * and the XDG folders pointed into a temporary directory, while a LocalHttpServer in this process
 * serves the sample element files. Each CommandCase names what is prepared beforehand, the
 * arguments and how many runs, and then what must follow: the exit status of the last run, the
 * files in a folder, the requests the site saw and text fragments on standard output and standard
 * error. SetUp starts the server and writes a quorvel.ini beside a copy of the program that points
 * both download addresses at that server. The parameterised test prepares the Before state, runs
 * the command and compares. A second test drives PrintedStatus directly on two string streams.
 */
#include "CategoryCatalogue.h"
#include "LocalHttpServer.h"
#include "PrintedStatus.h"
#include "ScheduleStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <gtest/gtest.h>

// `quorvel --download`, the real program, run as a timer or ssh would run it: no display at all
// (DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM unset), its own home, against a local site with
// the catalogue site's two-hour rule.
namespace {
// What is there before the command runs.
enum class Before
{
    Nothing,
    StoredSchedule,    // a daily download of noaa as .txt into the folder "stored"
    SiteUnavailable,   // the site answers 503 for amateur
    FetchedElsewhere,  // another program on this address fetched amateur 30 minutes ago
    TraysRunHoldsLock, // a download of the tray's holds the run lock
    DailyKeys,         // the user's quorvel.ini sets the daily download: noaa and weather as
                       // .txt into "daily/new"
    AFileForAFolder,   // the target is a file
};

// One parameter row. The first nine fields are given by position in the brace initialisers below,
// so their order here must match the order of the values in every case; the last two have defaults
// and appear only where a case needs them.
struct CommandCase
{
    const char* name;
    Before before;
    QStringList arguments; // "{target}" stands for the target folder
    // Cases with two runs show that the second run, started at once, sends no new request. That is
    // why their request count stays at 2, the same as a single run.
    int runs;              // the same command, one run after the other
    // runCommand returns -1 for a process that did not exit normally, so a crash never matches an
    // expected 0.
    int exitStatus;        // of the last run
    QStringList files;     // in the target folder, or in "stored" for a stored schedule
    int requests;          // the site saw, over all runs
    // Each string only has to appear somewhere in the output. The lock case alone compares the
    // whole text.
    QStringList printed;   // on standard output, of the last run
    QStringList problems;  // on standard error, of the last run
    // The files are those of every category that holds element sets, as .txt.
    bool everyCategory = false;
    // Where the files are looked for.
    const char* folder = "target";
};

// Google Test calls this to name a parameter in failure messages, so a failing case shows its name
// and not a byte dump of the struct.
void PrintTo(const CommandCase& c, std::ostream* out)
{
    *out << c.name;
}

// "{target}" is left in place here and replaced by runCommand on each run, because the temporary
// folder only exists once the fixture is built.
const QStringList AmateurAndNoaa = {"--download", "--category", "amateur", "--category",
                                    "noaa",       "--folder",   "{target}"};
} // namespace

class CommandLineDownloadTest : public ::testing::TestWithParam<CommandCase>
{
protected:
    void SetUp() override
    {
        // The server must be listening before server.address() is read into the ini below, or the
        // program would be sent to no address.
        ASSERT_TRUE(server.listen());
        // The two-hour rule reads the real current time, not a test clock, because the child
        // process and the repeated runs happen in real time.
        server.keepTwoHourRule([] { return QDateTime::currentDateTime(); });
        // Every folder that the environment variables name must exist before the program starts.
        // Only the AFileForAFolder case removes "target" again.
        for (const char* folder : {"program", "home", "cache", "config", "runtime", "target"})
            ASSERT_TRUE(QDir(temp.path()).mkpath(folder));
        // A program folder of its own, for its quorvel.ini naming the local site.
        program = temp.filePath("program/quorvel");
        ASSERT_TRUE(QFile::copy(QStringLiteral(QUORVEL_PROGRAM_DIR "/quorvel"), program));
        // The ini sits next to the copied program, so only this copy reads it. A failed open stops
        // the test before any run.
        QFile ini(temp.filePath("program/quorvel.ini"));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        // Both addresses start with server.address(), so every request reaches the local server.
        // "{file}" is left for the program to fill with a category file name. The five-second
        // connect timeout keeps a failing case short.
        ini.write(("[download]\nCategoryAddress=" + server.address() +
                   "/NORAD/elements/{file}\nCombinedAddress=" + server.address() +
                   "/files/SPACE/ALLDAT.TLE\nConnectTimeoutSeconds=5\n")
                      .toUtf8());
    }

    // Runs the command to its end, serving its requests meanwhile; its exit status.
    int runCommand(const QStringList& arguments)
    {
        // Starting from the test's own environment keeps PATH and the library paths the child
        // needs.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Without these variables Qt has no display to use. The test later checks that standard
        // error never mentions "display", which catches any attempt to open a window.
        for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(variable);
        // HOME and every XDG folder point inside temp, so a run reads and writes no real user's
        // settings, cache or locks. The lock case relies on the cache being temp/cache.
        environment.insert("HOME", temp.filePath("home"));
        environment.insert("XDG_CACHE_HOME", temp.filePath("cache"));
        environment.insert("XDG_CONFIG_HOME", temp.filePath("config"));
        environment.insert("XDG_DATA_HOME", temp.filePath("home/.local/share"));
        environment.insert("XDG_RUNTIME_DIR", temp.filePath("runtime"));
        QProcess process;
        process.setProcessEnvironment(environment);
        QStringList replaced;
        for (const QString& argument : arguments)
            replaced << QString(argument).replace("{target}", temp.filePath("target"));
        process.start(program, replaced);
        // If the process never starts, the test still carries on. The outputs are then empty and
        // the checks below fail with a readable mismatch.
        EXPECT_TRUE(process.waitForStarted(10'000));
        // The local site answers from this thread's event loop.
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return process.state() == QProcess::NotRunning; }, 60'000));
        // The outputs are read only after the exit, so the whole text of each channel is there.
        // Standard output and standard error are kept apart.
        printed = QString::fromUtf8(process.readAllStandardOutput());
        problems = QString::fromUtf8(process.readAllStandardError());
        // A crash or a kill gives -1, which no case expects.
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }

    // Saves a repeating schedule for noaa as .txt into the quorvel.conf found under
    // XDG_CONFIG_HOME. Its next date is tomorrow at 03:00, yet the StoredSchedule case still
    // expects noaa.txt after a bare --download, so the command does not wait for that date.
    void storeDailyDownload()
    {
        RepeatingSchedule schedule;
        // One flag for each catalogue row, all false except the one set below.
        schedule.choices.selected = QList<bool>(CategoryCatalogue::RowCount, false);
        schedule.choices.selected[17] = true; // noaa
        // The folder ends in a separator, as DownloadFixture::target() does.
        schedule.choices.folder = temp.filePath("stored") + '/';
        schedule.choices.extension = FileExtension::Txt;
        schedule.time = QTime(3, 0);
        schedule.nextDate = QDate::currentDate().addDays(1);
        // The folder must exist before the run, because the case lists its files afterwards.
        ASSERT_TRUE(QDir(temp.path()).mkpath("stored"));
        // The path matches XDG_CONFIG_HOME as runCommand sets it, so the child reads this very
        // file.
        ASSERT_TRUE(ScheduleStore(temp.filePath("config/quorvel/quorvel.conf")).save(schedule));
    }

    // The temporary folder is declared first, so it is destroyed last, after the server, taking
    // every folder made here with it.
    QTemporaryDir temp;
    // The server answers with the sample files in the test data's tle folder.
    LocalHttpServer server{QStringLiteral(QUORVEL_TEST_DATA "/tle")};
    QString program;
    QString printed;
    QString problems;
};

TEST_P(CommandLineDownloadTest, ExitsWithWhatBecameOfTheFiles)
{
    const CommandCase& c = GetParam();
    // An optional holds the lock, so this process keeps it through every run and releases it only
    // when the test body ends.
    std::optional<QLockFile> traysRun;
    switch (c.before) {
    case Before::Nothing:
        break;
    case Before::StoredSchedule:
        storeDailyDownload();
        break;
    case Before::SiteUnavailable:
        // The site path ends in .txt even though this case saves amateur.tle: the chosen extension
        // applies to the saved file, not to the address.
        server.setFault("/NORAD/elements/amateur.txt", LocalHttpServer::Fault::Unavailable);
        break;
    case Before::FetchedElsewhere:
        // The server acts as if this address fetched amateur 30 minutes ago. That is inside the
        // two-hour window, so the first request gets the 403 notice.
        server.servedElsewhere("/NORAD/elements/amateur.txt",
                               QDateTime::currentDateTime().addSecs(-30 * 60));
        break;
    case Before::TraysRunHoldsLock:
        ASSERT_TRUE(QDir(temp.path()).mkpath("cache/quorvel"));
        traysRun.emplace(temp.filePath("cache/quorvel/answers.lock"));
        // tryLock(0) fails at once instead of waiting. With the lock held, the run is expected to
        // exit with 4 and print nothing to standard output.
        ASSERT_TRUE(traysRun->tryLock(0));
        break;
    case Before::DailyKeys: {
        ASSERT_TRUE(QDir(temp.path()).mkpath("config/quorvel"));
        QFile ini(temp.filePath("config/quorvel/quorvel.ini"));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        // "Categories = noaa, weather" has spaces around the '=' and after the comma. The case
        // still expects both files, so the program accepts that spacing.
        ini.write(("[Daily]\nCategories = noaa, weather\nFolder=" + temp.filePath("daily/new") +
                   "\nExtension=txt\n")
                      .toUtf8());
        break;
    }
    case Before::AFileForAFolder:
        // The empty folder is removed and an empty file takes its name, so the target path exists
        // but is not a folder.
        QDir(temp.path()).rmdir("target");
        QFile(temp.filePath("target")).open(QIODevice::WriteOnly);
        break;
    }
    // The status starts at -1, so a case with zero runs could never pass as status 0.
    int status = -1;
    for (int run = 0; run < c.runs; ++run)
        status = runCommand(c.arguments);

    // Both outputs follow a mismatch so that its cause can be read.
    EXPECT_EQ(status, c.exitStatus) << qPrintable(printed) << qPrintable(problems);
    // c.folder is relative to temp. For AFileForAFolder it is ".", which lists temp itself, where
    // "target" is the only file.
    const QString folder = temp.filePath(c.folder);
    QStringList files = c.files;
    // For "All", the expected names are the .txt names of every site row whose sample file has
    // bytes. QFileInfo::size() is 0 for a missing or empty file, so those rows are left out.
    if (c.everyCategory)
        for (int row = CategoryCatalogue::FirstSiteRow; row < CategoryCatalogue::RowCount; ++row)
            if (QFileInfo(QUORVEL_TEST_DATA "/tle/" + CategoryCatalogue::textFileName(row)).size())
                files << CategoryCatalogue::textFileName(row);
    // entryList below sorts by name, so the expected list is sorted the same way.
    files.sort();
    // Only files count, so folders made on the way, such as those under target, do not.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files, QDir::Name), files);
    // The list of requested paths is shown when the count differs.
    EXPECT_EQ(server.requests().size(), c.requests) << qPrintable(server.requests().join(' '));
    for (const QString& text : c.printed)
        EXPECT_TRUE(printed.contains(text)) << qPrintable(text) << "\nnot in\n"
                                            << qPrintable(printed);
    for (const QString& text : c.problems)
        EXPECT_TRUE(problems.contains(text)) << qPrintable(text) << "\nnot in\n"
                                             << qPrintable(problems);
    // No display, and none needed: nothing complains of one.
    EXPECT_FALSE(problems.contains("display")) << qPrintable(problems);
    // Another run under way is said once, on its own line.
    if (c.before == Before::TraysRunHoldsLock) {
        EXPECT_EQ(printed, "");
        // Comparing the whole text, rather than testing that it contains the message, catches the
        // message being printed twice.
        EXPECT_EQ(problems, c.problems.join(""));
    }
}

// The last argument names each generated test after c.name, so names must be unique and valid
// identifiers.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineDownloadTest,
    ::testing::Values(
        CommandCase{"Categories",
                    Before::Nothing,
                    AmateurAndNoaa,
                    1,
                    0,
                    {"amateur.tle", "noaa.tle"},
                    2,
                    {"File download to ", "/target/amateur.tle complete. File size: ",
                     "All selected downloads completed", "2 of 2 files asked for are current.\n"},
                    {}},
        CommandCase{"ASecondRunAtOnceAsksNothing",
                    Before::Nothing,
                    AmateurAndNoaa,
                    2,
                    0,
                    {"amateur.tle", "noaa.tle"},
                    2,
                    {"/target/noaa.tle written from the site's answer of ",
                     "2 of 2 files asked for are current.\n"},
                    {}},
        CommandCase{"All",
                    Before::Nothing,
                    {"--download", "--all", "--folder", "{target}", "--extension", "txt"},
                    1,
                    0,
                    {},
                    31,
                    {"x-comm.txt complete", "31 of 31 files asked for are current.\n"},
                    {},
                    true},
        CommandCase{"Combined",
                    Before::Nothing,
                    {"--download", "--category=amateur", "--combined", "--folder={target}"},
                    1,
                    0,
                    {"alldat.tle", "amateur.tle"},
                    2,
                    {"Download of alldat.tle completed from "},
                    {}},
        CommandCase{"StoredSchedule",
                    Before::StoredSchedule,
                    {"--download"},
                    1,
                    0,
                    {"noaa.txt"},
                    1,
                    {"/stored/noaa.txt complete"},
                    {},
                    false,
                    "stored"},
        CommandCase{"TheDailyDownloadOfQuorvelIni",
                    Before::DailyKeys,
                    {"--download"},
                    1,
                    0,
                    {"noaa.txt", "weather.txt"},
                    2,
                    {"/daily/new/weather.txt complete", "2 of 2 files asked for are current."},
                    {},
                    false,
                    "daily/new"},
        CommandCase{"NoSelection",
                    Before::Nothing,
                    {"--download"},
                    1,
                    2,
                    {},
                    0,
                    {},
                    {"Nothing to download: pass --category NAME", "[daily] Categories="}},
        CommandCase{"UnknownCategory",
                    Before::Nothing,
                    {"--download", "--category", "amateurs"},
                    1,
                    2,
                    {},
                    0,
                    {},
                    {"There is no category \"amateurs\""}},
        CommandCase{"UnknownOption",
                    Before::Nothing,
                    {"--download", "--all", "--quiet"},
                    1,
                    2,
                    {},
                    0,
                    {},
                    {"Unknown option \"--quiet\"."}},
        // Without --download, the arguments still never reach a window or a display.
        CommandCase{"AMistypedDownload",
                    Before::Nothing,
                    {"--dowload", "--category", "amateur"},
                    1,
                    2,
                    {},
                    0,
                    {},
                    {"quorvel: Unknown option \"--dowload\".\nTry \"quorvel --help\".\n"}},
        CommandCase{"AnOptionWithoutDownload",
                    Before::Nothing,
                    {"--category", "amateur"},
                    1,
                    2,
                    {},
                    0,
                    {},
                    {"--category chooses what --download fetches, and only goes with it."}},
        CommandCase{"AnUnknownOptionWithoutDownload",
                    Before::Nothing,
                    {"--bogus"},
                    1,
                    2,
                    {},
                    0,
                    {},
                    {"Unknown option \"--bogus\"."}},
        // The folder is made with its parents, or it is a usage error before the site is asked.
        CommandCase{"MissingParentsAreMade",
                    Before::Nothing,
                    {"--download", "--category", "amateur", "--folder", "{target}/neu/tief"},
                    1,
                    0,
                    {"amateur.tle"},
                    1,
                    {"1 of 1 files asked for are current."},
                    {},
                    false,
                    "target/neu/tief"},
        CommandCase{"AFolderThatCannotBeMade",
                    Before::Nothing,
                    {"--download", "--all", "--folder", "/proc/quorvel/x"},
                    1,
                    2,
                    {},
                    0,
                    {},
                    {"The folder /proc/quorvel/x cannot be made: "}},
        CommandCase{"AFolderThatCannotBeWritten",
                    Before::Nothing,
                    {"--download", "--all", "--folder", "/proc"},
                    1,
                    2,
                    {},
                    0,
                    {},
                    {"The folder /proc cannot be written: "}},
        CommandCase{"AFileForAFolder",
                    Before::AFileForAFolder,
                    {"--download", "--all", "--folder", "{target}"},
                    1,
                    2,
                    {"target"},
                    0,
                    {},
                    {"/target is not a folder, so no file can be saved there."},
                    false,
                    "."},
        CommandCase{"A503",
                    Before::SiteUnavailable,
                    AmateurAndNoaa,
                    2,
                    3,
                    {},
                    1,
                    {"The site answered HTTP 503 Service Unavailable for amateur.tle at ",
                     "0 of 2 files asked for are current.\n"},
                    {"quorvel: The site answered HTTP 503 Service Unavailable for amateur.tle at ",
                     "; it is asked nothing until "}},
        // The notice is an answer other than a file: a person must look into it, and nothing is
        // current.
        CommandCase{"A403Notice",
                    Before::FetchedElsewhere,
                    {"--download", "--category", "amateur", "--folder", "{target}"},
                    1,
                    3,
                    {},
                    1,
                    {"The site answered HTTP 403 for amateur.tle: \"GP data has not updated "
                     "since your last successful download of GROUP=amateur at ",
                     "0 of 1 files asked for are current."},
                    {"quorvel: The site answered HTTP 403 Forbidden (\"GP data has not updated"}},
        CommandCase{"WhileTheTraysRunHoldsTheLock",
                    Before::TraysRunHoldsLock,
                    AmateurAndNoaa,
                    1,
                    4,
                    {},
                    0,
                    {},
                    {"quorvel: another quorvel download is under way; try again when it has "
                     "ended.\n"}},
        CommandCase{"Help",
                    Before::Nothing,
                    {"--help"},
                    1,
                    0,
                    {},
                    0,
                    {"Usage: quorvel --download", "       quorvel [--tray]\n",
                     "4 another quorvel download is under way."},
                    {}},
        CommandCase{
            "Version", Before::Nothing, {"--version"}, 1, 0, {}, 0, {"quorvel 2.0.0\n"}, {}}),
    [](const ::testing::TestParamInfo<CommandCase>& info) { return std::string(info.param.name); });

// The lines go out as they come, with the system's line ends; which file the run is at goes,
// where a terminal is watched, after the line, and the next output clears it and leaves the line.
TEST(PrintedStatusTest, PrintsTheLinesAsTheyComeAndTheProgressOnlyWhereAsked)
{
    QString printed;
    QString progress;
    QTextStream out(&printed);
    QTextStream terminal(&progress);
    // Lines go to out. &terminal stands for a watched terminal that receives the progress; the
    // second status below passes nullptr for none.
    PrintedStatus status(out, &terminal);
    // Each "\r\n" becomes "\n", so "Heading\r\n\r\n" gives "Heading\n\n".
    status.setText("Heading\r\n\r\n");
    status.append("Downloading \r\nhttp://site/amateur.txt");
    EXPECT_EQ(printed, "Heading\n\nDownloading \nhttp://site/amateur.txt");
    EXPECT_EQ(progress, "");
    // Two reports for file 1 of 2, at 10 and then 50 of 100 bytes, leave a single " [file 1 of
    // 2]". The progress shows only the file count, so the second report adds nothing.
    status.showProgress(DownloadProgress{"amateur.tle", 10, 100, 1, 2});
    status.showProgress(DownloadProgress{"amateur.tle", 50, 100, 1, 2});
    EXPECT_EQ(progress, "\x1b"
                        "7 [file 1 of 2]");
    // Appending text while progress is shown first writes the closing sequence to the terminal
    // stream.
    status.append("\r\nFile download to amateur.tle complete.\r\n\r\n");
    EXPECT_EQ(progress, "\x1b"
                        "7 [file 1 of 2]\x1b"
                        "8\x1b[K");
    // endProgress then adds nothing, because the append above already cleared the progress.
    status.endProgress();
    EXPECT_EQ(progress, "\x1b"
                        "7 [file 1 of 2]\x1b"
                        "8\x1b[K");

    QString quiet;
    QTextStream quietOut(&quiet);
    // With no terminal, progress and its end write nothing, and out gets only the converted lines.
    PrintedStatus unwatched(quietOut, nullptr);
    unwatched.append("Downloading \r\nhttp://site/amateur.txt");
    unwatched.showProgress(DownloadProgress{"amateur.tle", 10, 100, 1, 2});
    unwatched.endProgress();
    EXPECT_EQ(quiet, "Downloading \nhttp://site/amateur.txt");
}
