/*
 * Checks, word for word, the text DownloadWording builds from a run's outcome for the status
 * window, the message box, the tray and the command line. Helpers build one fixed file outcome and
 * one fixed site notice, and each test changes only the fields its case needs before comparing
 * whole strings. passLine, currentCount and scheduleWaits are called on the class alone, while the
 * other texts need a DownloadWording built with the settings path, which they quote in advice to
 * correct an address.
 */
#include "DownloadWording.h"
#include "QStringPrinting.h"

#include <gtest/gtest.h>

// Each fact of a run in the words every reader of it gets: the status window, the person's
// message box, the tray and the command line.
namespace {
// The path a wording is built with; only the moved-address line shows it, as the place to correct
// the address.
const QString Settings = "/home/me/.config/quorvel/quorvel.ini";
// Every helper file carries this address, so each failure line that names its source ends with it.
const QString Address = "https://site.example/NORAD/elements/gp.php?GROUP=amateur&FORMAT=csv";

// All times fall on one fixed day, so only hour and minute reach the text: at(14, 5) reads
// "14:05".
QDateTime at(int hour, int minute)
{
    return QDateTime(QDate(2026, 12, 13), QTime(hour, minute));
}

// A file at row 1, named amateur.tle, of 1234 bytes; Why defaults to None for the outcomes that
// need no reason.
FileOutcome file(FileOutcome::Result result, FileOutcome::Why why = FileOutcome::Why::None)
{
    FileOutcome outcome;
    outcome.row = 1;
    outcome.name = "amateur.tle";
    outcome.path = "/srv/tle/amateur.tle";
    outcome.address = Address;
    outcome.result = result;
    outcome.why = why;
    outcome.bytes = 1234;
    return outcome;
}

// A 403 notice that arrived at 14:05 and holds until 16:05, two hours on; the expected lines quote
// its siteText in double quotes.
SiteHold notice()
{
    SiteHold hold;
    hold.status = 403;
    hold.words = "HTTP 403 Forbidden";
    hold.siteText = "GP data has not updated since your last successful download of "
                    "GROUP=amateur at 2026-12-13 13:05:36 UTC. Data is updated once every 2 hours.";
    hold.fileName = "amateur.tle";
    hold.arrivedAt = at(14, 5);
    hold.until = at(16, 5);
    return hold;
}
} // namespace

TEST(DownloadWordingTest, EachOutcomeOfAFile)
{
    using Result = FileOutcome::Result;
    using Why = FileOutcome::Why;
    const DownloadWording wording(Settings);

    // Both outcomes that rest on an earlier answer need askedAt and askAgainAt, since their lines
    // read "14:05" and "the site is asked again from 16:05".
    FileOutcome kept = file(Result::WrittenFromKept);
    kept.askedAt = at(14, 5);
    kept.askAgainAt = at(16, 5);
    FileOutcome left = file(Result::LeftAsItIs);
    left.askedAt = at(14, 5);
    left.askAgainAt = at(16, 5);
    // Fetched with emptyCategory set gives the no-element-sets line in place of the size line.
    FileOutcome empty = file(Result::Fetched);
    empty.emptyCategory = true;
    // A 301 gives the detail followed by advice to correct the address in the settings file.
    FileOutcome moved = file(Result::Failed, Why::SiteAnswered);
    moved.status = 301;
    moved.detail = "the site moved this address to https://new.example/x";
    moved.movedTo = "https://new.example/x";
    // 57 sets against the 114 held: the line states both counts and reads the shortfall as an
    // answer cut short.
    FileOutcome half = file(Result::Failed, Why::HalfTheSets);
    half.sets = 57;
    half.heldSets = 114;
    FileOutcome notSaved = file(Result::Failed, Why::NotSaved);
    notSaved.detail = "No space left on device";

    // Each row holds a name for the failure message, the outcome and its exact CRLF-ended lines; a
    // file not tried writes nothing at all.
    const struct
    {
        const char* what;
        FileOutcome file;
        QString lines;
    } cases[] = {
        {"fetched", file(Result::Fetched),
         "\r\nFile download to /srv/tle/amateur.tle complete. File size: 1234\r\n\r\n"},
        {"an empty category", empty,
         "\r\nThe site lists no element sets for amateur, so no file amateur.tle is kept.\r\n"
         "\r\n"},
        {"written from a kept answer", kept,
         "/srv/tle/amateur.tle written from the site's answer of 14:05 (the site updates its data "
         "every 2 hours and is asked again from 16:05). File size: 1234\r\n\r\n"},
        {"left as it is", left,
         "/srv/tle/amateur.tle was left as it is: the site was asked for it at 14:05 and no whole "
         "answer of it is kept; the site refuses a repeat within 2 hours and is asked again from "
         "16:05.\r\n\r\n"},
        {"moved", moved,
         "\r\nDownload of amateur.tle from " + Address +
             " failed: the site moved this address to https://new.example/x; correct the address "
             "in " +
             Settings + "\r\n\r\n"},
        {"cut short", half,
         "\r\nDownload of amateur.tle from " + Address +
             " failed: the answer holds 57 element sets where the file it would replace holds "
             "114, and its length was not announced, so it was most likely cut short\r\n\r\n"},
        {"not saved", notSaved,
         "\r\nSaving /srv/tle/amateur.tle failed: No space left on device\r\n\r\n"},
        {"not tried", file(Result::NotTried, Why::RunStopped), ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(wording.fileLines(c.file), c.lines) << c.what;
}

// The window's report, the tray and the command line tell a stop for the same reason in the
// same words: the site's own for its notice, and when it is asked again.
TEST(DownloadWordingTest, ARunStoppedByTheSitesNoticeReadsTheSameEverywhere)
{
    const DownloadWording wording(Settings);
    DownloadOutcome outcome;
    FileOutcome refused = file(FileOutcome::Result::Failed, FileOutcome::Why::SiteAnswered);
    refused.status = 403;
    refused.detail = "HTTP 403 Forbidden";
    refused.siteText = notice().siteText;
    FileOutcome notTried = file(FileOutcome::Result::NotTried, FileOutcome::Why::RunStopped);
    notTried.row = 30;
    notTried.name = "weather.tle";
    // One file refused and the next never tried, the run stopped by the site's answer and its hold
    // attached.
    outcome.files = {refused, notTried};
    outcome.stop = DownloadOutcome::Stop::SiteAnswered;
    outcome.hold = notice();

    // The site's own words appear in double quotes in each line that reports them.
    const QString quoted = "\"" + notice().siteText + "\"";
    EXPECT_EQ(wording.stopLines(outcome),
              "The site answered HTTP 403 for amateur.tle: " + quoted +
                  "\r\nThe site answered HTTP 403 for amateur.tle and asks clients to stop after "
                  "an error answer, so this run fetches nothing more; quorvel asks it nothing on "
                  "its own until 16:05.\r\n\r\n");
    // Counted from the files alone: one failed, one not tried, none current of two.
    EXPECT_EQ(DownloadWording::passLine(outcome),
              "1 of 2 selected downloads failed and 1 was not tried after it; the run completed");
    EXPECT_EQ(DownloadWording::currentCount(outcome), "0 of 2 files asked for are current.");
    EXPECT_EQ(wording.commandLineProblem(outcome),
              "The site answered HTTP 403 Forbidden (" + quoted +
                  ") for amateur.tle at 14:05; it is asked nothing until 16:05. Look into it "
                  "before the next run (see above).");
    // Only the opening is fixed; on a mismatch the whole summary is printed.
    EXPECT_TRUE(wording.summary(outcome).startsWith(
        "The scheduled download left 2 of 2 files not current. First: Download of amateur.tle "
        "from " +
        Address + " failed: HTTP 403 Forbidden"))
        << qPrintable(wording.summary(outcome));
    // Built from the hold alone, so it needs no wording instance.
    EXPECT_EQ(DownloadWording::scheduleWaits(notice()),
              "The site answered HTTP 403 Forbidden (" + quoted +
                  ") for amateur.tle at 14:05: the scheduled download waits until 16:05, since "
                  "asking it again soon after an error answer can get this computer's address "
                  "blocked.");
}

TEST(DownloadWordingTest, WhatAllCurrentAndSomeNotSayOnTheCommandLineAndInTheTray)
{
    const DownloadWording wording(Settings);
    DownloadOutcome current;
    // With every file fetched there is no command-line problem at all, so the empty string is
    // expected.
    current.files = {file(FileOutcome::Result::Fetched), file(FileOutcome::Result::Fetched)};
    EXPECT_EQ(DownloadWording::currentCount(current), "2 of 2 files asked for are current.");
    EXPECT_EQ(wording.commandLineProblem(current), "");
    EXPECT_EQ(wording.summary(current),
              "The scheduled download is done: the 2 files asked for are current.");

    DownloadOutcome failed;
    // One file of two failing names the count and gives the first failure's own line.
    FileOutcome timedOut = file(FileOutcome::Result::Failed, FileOutcome::Why::Transfer);
    timedOut.detail = "no data for 60 s";
    failed.files = {file(FileOutcome::Result::Fetched), timedOut};
    EXPECT_EQ(wording.commandLineProblem(failed),
              "1 of 2 files are not current; the first: Download of amateur.tle from " + Address +
                  " failed: no data for 60 s");
}
