/*
 * Checks QuorvelConfig::load, which reads a program folder's quorvel.ini and then a user's, keeps
 * a default for every setting that is missing or cannot be used, and records each refusal as a
 * sentence in problems. Each test writes ini text into a QTemporaryDir, loads it, and compares the
 * values, the millisecond time-outs from httpLimits(), and the exact start of each problem
 * message. The cases cover defaults, seconds turned into milliseconds and clamped, values read
 * literally, names written in any case, refusal of pipes and oversized files, and the user's file
 * overriding the program folder's key by key.
 */
#include "QuorvelConfig.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {
// The configuration read from a quorvel.ini holding text.
QuorvelConfig loaded(const QByteArray& text)
{
    QTemporaryDir temp;
    QFile ini(temp.filePath("quorvel.ini"));
    // ADD_FAILURE rather than an assertion, since assertions can only be used in functions
    // returning void; the load still runs, and its checks then fail.
    if (!ini.open(QIODevice::WriteOnly) || ini.write(text) != text.size())
        ADD_FAILURE() << "cannot write " << qPrintable(ini.fileName());
    ini.close();
    return QuorvelConfig::load(ini.fileName(), QString());
}
} // namespace

TEST(QuorvelConfig, DefaultsWithoutAFile)
{
    // A file that does not exist is no problem: every setting keeps its default, and the three
    // time-outs are 30, 60 and 300 seconds.
    const QuorvelConfig config = QuorvelConfig::load("/no/such/folder/quorvel.ini", QString());
    EXPECT_EQ(config.categoryAddress,
              "https://celestrak.org/NORAD/elements/gp.php?GROUP={category}&FORMAT=csv");
    EXPECT_EQ(config.combinedAddress,
              "https://celestrak.org/NORAD/elements/gp.php?GROUP=active&FORMAT=csv");
    EXPECT_EQ(config.sixDigitNumbers, TleWriter::SixDigitNumbers::Letter);
    EXPECT_TRUE(config.problems.isEmpty());
    EXPECT_EQ(config.httpLimits().connectTimeoutMs, 30'000);
    EXPECT_EQ(config.httpLimits().stallTimeoutMs, 60'000);
    EXPECT_EQ(config.httpLimits().answerTimeoutMs, 300'000);
}

TEST(QuorvelConfig, ReadsTheDownloadSection)
{
    // Seconds become milliseconds, so FileTimeoutSeconds=2 gives an answer time-out of 2'000; a
    // {file} placeholder is accepted as well as {category}.
    const QuorvelConfig config =
        loaded("[download]\n"
               "CategoryAddress=http://site.example/NORAD/elements/{file}\n"
               "CombinedAddress=http://second.example/files/SPACE/ALLDAT.TLE\n"
               "ConnectTimeoutSeconds=5\n"
               "StallTimeoutSeconds=0\n"
               "FileTimeoutSeconds=2\n");
    EXPECT_EQ(config.categoryAddress, "http://site.example/NORAD/elements/{file}");
    EXPECT_EQ(config.combinedAddress, "http://second.example/files/SPACE/ALLDAT.TLE");
    EXPECT_EQ(config.httpLimits().connectTimeoutMs, 5'000);
    EXPECT_EQ(config.httpLimits().stallTimeoutMs, 60'000); // not a usable time-out
    EXPECT_EQ(config.httpLimits().answerTimeoutMs, 2'000);
}

TEST(QuorvelConfig, ClampsTimeOutsTooLongForATimer)
{
    // 3000000 seconds would be 3'000'000'000 ms, beyond an int's 2'147'483'647, so it is cut to
    // 2'147'483 seconds, the most whose milliseconds fit. The 14-digit value is cut the same way,
    // but the negative one is refused and keeps the default.
    const HttpLimits limits = loaded("[download]\n"
                                     "ConnectTimeoutSeconds=3000000\n"
                                     "StallTimeoutSeconds=99999999999999\n"
                                     "FileTimeoutSeconds=-99999999999999\n")
                                  .httpLimits();
    EXPECT_EQ(limits.connectTimeoutMs, 2'147'483'000);
    EXPECT_EQ(limits.stallTimeoutMs, 2'147'483'000);
    EXPECT_EQ(limits.answerTimeoutMs, 300'000); // not a usable time-out
}

// A comma belongs to the address; a value typed the way Qt keeps binary data is not decoded,
// however large a length it claims, and the setting keeps its default.
TEST(QuorvelConfig, ReadsValuesAsTextAlone)
{
    // The @Variant value leaves CatalogueHome at its default, and "@@home" is read as "@home".
    const QuorvelConfig config =
        loaded("[download]\n"
               "CategoryAddress=http://site.example/gp.php?GROUP={category},x&FORMAT=tle\n"
               "[pages]\n"
               "CatalogueHome=@Variant(\\0\\0\\0\\xb7\xff\xff\xff\xff\xff\xff\xff\xff^)\n"
               "SkyChartHome=@@home\n");
    EXPECT_EQ(config.categoryAddress, "http://site.example/gp.php?GROUP={category},x&FORMAT=tle");
    EXPECT_EQ(config.catalogueHome, "https://celestrak.org");
    EXPECT_EQ(config.skyChartHome, "@home");
}

// A setting that cannot be used keeps its default and is named, with the value it had; an
// address naming no category would save one answer as every category file.
TEST(QuorvelConfig, RefusesSettingsItCannotUseAndSaysWhich)
{
    // The default address, expected whenever the written address is refused.
    const QString defaultAddress = QuorvelConfig().categoryAddress;
    struct Case
    {
        const char* lines;
        QString categoryAddress;
        TleWriter::SixDigitNumbers numbers;
        const char* problem; // a part of the one problem named, or none
    };
    // "leave-out" and " Letter ", with its spaces, are both accepted, while "drop" is refused. An
    // address holding {file} is kept; one with neither {category} nor {file}, or an empty one,
    // keeps the default.
    const Case cases[] = {
        {"SixDigitNumbers=leave-out\n", defaultAddress, TleWriter::SixDigitNumbers::LeaveOut,
         nullptr},
        {"SixDigitNumbers= Letter \n", defaultAddress, TleWriter::SixDigitNumbers::Letter, nullptr},
        {"SixDigitNumbers=drop\n", defaultAddress, TleWriter::SixDigitNumbers::Letter,
         "SixDigitNumbers in "},
        {"CategoryAddress=http://site.example/elements.csv\n", defaultAddress,
         TleWriter::SixDigitNumbers::Letter,
         "CategoryAddress in %1 (\"http://site.example/elements.csv\") names neither"},
        {"CategoryAddress=\n", defaultAddress, TleWriter::SixDigitNumbers::Letter,
         "CategoryAddress in %1 (\"\") names neither"},
        {"CategoryAddress=http://site.example/{file}\n", "http://site.example/{file}",
         TleWriter::SixDigitNumbers::Letter, nullptr},
    };
    for (const Case& c : cases) {
        // Each case gets its own folder, so %1 in the expected problem is replaced by that case's
        // own path.
        QTemporaryDir temp;
        const QString path = temp.filePath("quorvel.ini");
        QFile ini(path);
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write(QByteArray("[download]\n") + c.lines);
        ini.close();
        const QuorvelConfig config = QuorvelConfig::load(path, QString());
        EXPECT_EQ(config.categoryAddress, c.categoryAddress) << c.lines;
        EXPECT_EQ(config.sixDigitNumbers, c.numbers) << c.lines;
        if (!c.problem) {
            EXPECT_TRUE(config.problems.isEmpty()) << c.lines;
            continue;
        }
        ASSERT_EQ(config.problems.size(), 1) << c.lines;
        EXPECT_TRUE(config.problems.front().contains(QString(c.problem).arg(path)))
            << qPrintable(config.problems.front());
    }
}

TEST(QuorvelConfig, ListsFollowTheDownloadsUnlessTurnedOff)
{
    // With no file at all, the lists follow the downloads.
    EXPECT_TRUE(QuorvelConfig::load("/no/such/folder/quorvel.ini", QString()).followDownloads);
    const struct
    {
        QByteArray written;
        bool follow;
    } cases[] = {
        {"false", false},
        {"False", false},
        {" no ", false},
        {"off", false},
        {"0", false},
        {"true", true},
        {"YES", true},
        {"on", true},
        {"1", true},
        // Not to be read: the default holds.
        {"", true},
        {"nein", true},
        {"00", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(loaded("[lists]\nFollowDownloads=" + c.written + "\n").followDownloads, c.follow)
            << c.written.toStdString();
    }
    // The key counts only under [lists]; under [download] it is ignored and the default holds.
    EXPECT_TRUE(loaded("[download]\nFollowDownloads=false\n").followDownloads)
        << "only in its own section";
}

// Names as people type them, and a byte-order mark their editor put first, still count.
TEST(QuorvelConfig, ReadsNamesAsUsersWriteThem)
{
    // The four texts vary the case of the section and key, CRLF line ends, a leading byte-order
    // mark and spaces around "=", and each must give 7'000 with no problem.
    for (const QByteArray& text :
         {QByteArray("[Download]\nFileTimeoutSeconds=7\n"),
          QByteArray("[DOWNLOAD]\nfiletimeoutseconds=7\n"),
          QByteArray("\xEF\xBB\xBF[download]\r\nFileTimeoutSeconds=7\r\n"),
          QByteArray("\xEF\xBB\xBF[Download]\nFILETIMEOUTSECONDS = 7\n")}) {
        const QuorvelConfig config = loaded(text);
        EXPECT_EQ(config.httpLimits().answerTimeoutMs, 7'000) << text.toStdString();
        EXPECT_TRUE(config.problems.isEmpty()) << qPrintable(config.problems.join('\n'));
    }
}

// Each value that cannot be used is named once, with the value used in its place.
TEST(QuorvelConfig, NamesEachValueItCannotUseAndTheValueUsed)
{
    // Messages quote the default address, so the expected text is built from it.
    const QString defaultCombined = QuorvelConfig().combinedAddress;
    struct Case
    {
        QByteArray text;
        int answerTimeoutMs;
        QString problem; // after "The setting ", with %1 for the file; empty for none
    };
    // Anything other than a whole number above 0 keeps 300 seconds: "5 s", "-5", "0", an empty
    // value and a 20-digit value are all refused. 3000000 is kept but cut to 2147483 seconds, with
    // its own message. Cases that set no time-out expect 300'000 too.
    const Case cases[] = {
        {"[download]\nFileTimeoutSeconds=12\n", 12'000, {}},
        {"[download]\nFileTimeoutSeconds=abc\n", 300'000,
         "FileTimeoutSeconds in %1 (\"abc\") is not a whole number of seconds above 0; 300 is "
         "used instead."},
        {"[download]\nFileTimeoutSeconds=-5\n", 300'000,
         "FileTimeoutSeconds in %1 (\"-5\") is not a whole number of seconds above 0; 300"},
        {"[download]\nFileTimeoutSeconds=0\n", 300'000, "FileTimeoutSeconds in %1 (\"0\")"},
        {"[download]\nFileTimeoutSeconds=5 s\n", 300'000, "FileTimeoutSeconds in %1 (\"5 s\")"},
        {"[download]\nFileTimeoutSeconds=\n", 300'000, "FileTimeoutSeconds in %1 (\"\")"},
        {"[download]\nFileTimeoutSeconds=99999999999999999999\n", 300'000,
         "FileTimeoutSeconds in %1 (\"99999999999999999999\") is not a whole number"},
        {"[download]\nFileTimeoutSeconds=3000000\n", 2'147'483'000,
         "FileTimeoutSeconds in %1 (\"3000000\") is longer than quorvel can wait; 2147483 is "
         "used instead."},
        {"[download]\nCombinedAddress=\n", 300'000,
         "CombinedAddress in %1 (\"\") is not an http or https address; the default address " +
             defaultCombined.toUtf8() + " is used instead."},
        {"[download]\nCategoryAddress=ftp://site.example/{file}\n", 300'000,
         "CategoryAddress in %1 (\"ftp://site.example/{file}\") is not an http or https"},
        {"[lists]\nFollowDownloads=nein\n", 300'000,
         "FollowDownloads in %1 (\"nein\") is neither true nor false; true is used instead."},
    };
    for (const Case& c : cases) {
        QTemporaryDir temp;
        const QString path = temp.filePath("quorvel.ini");
        QFile ini(path);
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly) && ini.write(c.text) == c.text.size());
        ini.close();
        const QuorvelConfig config = QuorvelConfig::load(path, QString());
        EXPECT_EQ(config.httpLimits().answerTimeoutMs, c.answerTimeoutMs) << c.text.toStdString();
        if (c.problem.isEmpty()) {
            EXPECT_TRUE(config.problems.isEmpty()) << c.text.toStdString();
            continue;
        }
        ASSERT_EQ(config.problems.size(), 1) << c.text.toStdString();
        // Only the start is checked, so a case may give just part of a message; "The setting " is
        // added here.
        EXPECT_TRUE(config.problems.front().startsWith("The setting " + c.problem.arg(path)))
            << qPrintable(config.problems.front());
    }
}

// A pipe would hold the start for ever, and a huge file for seconds: neither is read.
TEST(QuorvelConfig, ReadsOnlyARegularFileOfASettingsFilesSize)
{
    QTemporaryDir temp;
    const QString pipe = temp.filePath("pipe.ini");
    // mkfifo makes a named pipe in the temporary folder, which load must report as a file that is
    // not regular.
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString huge = temp.filePath("huge.ini");
    QFile file(huge);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[download]\nFileTimeoutSeconds=7\n");
    // 2 * 1024 * 1024 = 2'097'152 bytes of ';' push the file past 1024 KiB; the valid
    // FileTimeoutSeconds=7 before them must not be applied, so the file is refused whole.
    file.write(QByteArray(2 * 1024 * 1024, ';'));
    file.close();
    for (const auto& [path, why] :
         {std::pair{pipe, "is not a regular file"}, std::pair{huge, "is larger than 1024 KiB"}}) {
        const QuorvelConfig config = QuorvelConfig::load(path, QString());
        EXPECT_EQ(config.httpLimits().answerTimeoutMs, 300'000);
        ASSERT_EQ(config.problems.size(), 1);
        EXPECT_TRUE(config.problems.front().startsWith(
            QStringLiteral("The settings file %1 %2").arg(path, why)))
            << qPrintable(config.problems.front());
    }
}

// The user's own quorvel.ini is read after the program folder's, and each key it sets counts
// over the program folder's; a value of the user's that cannot be used leaves the program
// folder's in use.
TEST(QuorvelConfig, TheUsersFileGoesOverTheProgramFolders)
{
    const QByteArray programFile = "[download]\n"
                                   "FileTimeoutSeconds=11\n"
                                   "CombinedAddress=http://program.example/alldat\n"
                                   "[pages]\n"
                                   "PersonalTlePage=http://program.example/tle\n";
    // The user's file writes its section and key in other cases, sets 22 seconds and an ftp
    // address that must be refused, and turns following off in [lists].
    const QByteArray userFile = "[Download]\n"
                                "filetimeoutseconds=22\n"
                                "CombinedAddress=ftp://user.example/alldat\n"
                                "[lists]\n"
                                "FollowDownloads=off\n";
    // A default-constructed configuration, for values that neither file sets.
    const QuorvelConfig defaults;
    // In "user only" the refused address falls back to the default; in "both" it falls back to the
    // program folder's address, which the message names. The user's time-out and FollowDownloads
    // win, and PersonalTlePage comes from the program folder's file alone.
    const struct
    {
        const char* what;
        QByteArray program; // empty: no such file
        QByteArray user;
        int answerTimeoutMs;
        QString combinedAddress;
        QString personalTlePage;
        bool followDownloads;
        const char* problem; // "{user}" for the user's file, "{program}" for the other
    } cases[] = {
        {"program folder only", programFile, "", 11'000, "http://program.example/alldat",
         "http://program.example/tle", true, nullptr},
        {"user only", "", userFile, 22'000, defaults.combinedAddress, QString(), false,
         "The setting CombinedAddress in {user} (\"ftp://user.example/alldat\") is not an http "
         "or https address; the default address "},
        {"both", programFile, userFile, 22'000, "http://program.example/alldat",
         "http://program.example/tle", false,
         "The setting CombinedAddress in {user} (\"ftp://user.example/alldat\") is not an http "
         "or https address; the address http://program.example/alldat is used instead."},
    };
    for (const auto& c : cases) {
        QTemporaryDir temp;
        // The user's file sits two folders down and is made with mkpath; an empty text writes no
        // file, so load meets a missing file.
        const QString programPath = temp.filePath("program/quorvel.ini");
        const QString userPath = temp.filePath("config/quorvel/quorvel.ini");
        for (const auto& [path, text] :
             {std::pair{programPath, c.program}, std::pair{userPath, c.user}}) {
            if (text.isEmpty())
                continue;
            ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
            QFile ini(path);
            // ini is closed when it goes out of scope at the end of each pass, before load reads
            // the files.
            ASSERT_TRUE(ini.open(QIODevice::WriteOnly) && ini.write(text) == text.size());
        }
        const QuorvelConfig config = QuorvelConfig::load(programPath, userPath);
        // userFile holds the path passed in, even when no user's file was written.
        EXPECT_EQ(config.userFile, userPath) << c.what;
        EXPECT_EQ(config.httpLimits().answerTimeoutMs, c.answerTimeoutMs) << c.what;
        EXPECT_EQ(config.combinedAddress, c.combinedAddress) << c.what;
        EXPECT_EQ(config.personalTlePage, c.personalTlePage) << c.what;
        EXPECT_EQ(config.followDownloads, c.followDownloads) << c.what;
        if (!c.problem) {
            EXPECT_TRUE(config.problems.isEmpty()) << c.what;
            continue;
        }
        ASSERT_EQ(config.problems.size(), 1) << c.what;
        EXPECT_TRUE(config.problems.front().startsWith(
            QString(c.problem).replace("{user}", userPath).replace("{program}", programPath)))
            << c.what << ": " << qPrintable(config.problems.front());
    }
}

// A user's file that cannot be read leaves the program folder's settings in use, and says so.
TEST(QuorvelConfig, AUsersFileThatCannotBeReadLeavesTheProgramFolders)
{
    QTemporaryDir temp;
    const QString programPath = temp.filePath("quorvel.ini");
    QFile ini(programPath);
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[download]\nFileTimeoutSeconds=11\n");
    ini.close();
    const QString userPath = temp.filePath("user.ini");
    // The user's path is a pipe: load must skip it, keep the program file's 11 seconds, and give
    // one message naming both files.
    ASSERT_EQ(mkfifo(QFile::encodeName(userPath).constData(), 0600), 0);
    const QuorvelConfig config = QuorvelConfig::load(programPath, userPath);
    EXPECT_EQ(config.httpLimits().answerTimeoutMs, 11'000);
    ASSERT_EQ(config.problems.size(), 1);
    EXPECT_EQ(config.problems.front(),
              QStringLiteral("The settings file %1 is not a regular file, so it was not read; "
                             "the settings of %2 are used.")
                  .arg(userPath, programPath));
}
