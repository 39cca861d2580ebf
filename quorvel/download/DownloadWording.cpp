/*
 * Turns the facts of a download run into translated text for the status window, message boxes,
 * notifications and the command line. Status-window text comes from three parts: fileLines for
 * each file, stopLines for why asking ended, and passLine for the closing count. summary,
 * commandLineProblem and combinedMessage reuse fileLines and stopLines, so every channel gives the
 * same reasons. All times go through clockText, and all site holds through holdWords. The only
 * state is the settings file name, which advice tells the user to edit.
 */
#include "DownloadWording.h"

#include "CategoryCatalogue.h"
#include "LocaleText.h"

namespace {
// Status-window text breaks lines with CR LF, and a finished paragraph ends with two of them;
// message-box questions use plain \n instead.
const QString CrLf = QStringLiteral("\r\n");
} // namespace

DownloadWording::DownloadWording(QString settingsFile) : settingsFile_(std::move(settingsFile)) {}

QString DownloadWording::clockText(const QDateTime& moment)
{
    // Converted to local time before the date is dropped, so a moment held in UTC still shows as
    // the user's clock reads it.
    return LocaleText::current().time(moment.toLocalTime().time());
}

QString DownloadWording::starting(const FileOutcome& file)
{
    // The address line is left open, with no break after it; fileLines for a fetched file begins
    // with the break that closes it.
    return tr("Downloading ") + CrLf + file.address;
}

QString DownloadWording::holdWords(const SiteHold& hold)
{
    // Checked first: a damaged record's status and words cannot be relied on, so any siteText it
    // holds is not shown either.
    if (hold.damaged)
        return tr("an answer whose record cannot be read");
    if (hold.siteText.isEmpty())
        return hold.words;
    // For example, words "HTTP 503 Service Unavailable" with siteText "No new data" gives: HTTP
    // 503 Service Unavailable ("No new data").
    return tr("%1 (\"%2\")").arg(hold.words, hold.siteText);
}

// Picks the reason clause from file.why, then wraps it in a sentence naming either the kept
// answer's time or the address asked. NotSaved skips the wrapping, since its fault lies in writing
// the file and not in the download.
QString DownloadWording::failure(const FileOutcome& file) const
{
    using Why = FileOutcome::Why;
    QString why;
    switch (file.why) {
    case Why::Transfer:
    case Why::NotElementData:
    case Why::SignInPage:
        why = file.detail;
        break;
    case Why::SiteAnswered:
        // A redirect is not followed; the user is sent to correct the address in the settings
        // file.
        why = file.movedTo.isEmpty()
                  ? file.detail
                  : tr("%1; correct the address in %2").arg(file.detail, settingsFile_);
        break;
    case Why::WouldEmpty:
        // The plural form is chosen by heldSets, narrowed to int because tr takes an int count.
        why = tr("the answer holds no element sets where the file it would replace holds "
                 "%n, so the file was kept",
                 nullptr, int(file.heldSets));
        break;
    case Why::EndsWithinLine:
        why = tr("the answer ends within a line, so it was most likely cut short");
        break;
    case Why::HalfTheSets:
        // Two numbers and no single plural subject, so both are formatted by LocaleText instead of
        // %n.
        why = tr("the answer holds %1 element sets where the file it would replace holds %2, "
                 "and its length was not announced, so it was most likely cut short")
                  .arg(LocaleText::current().count(file.sets),
                       LocaleText::current().count(file.heldSets));
        break;
    case Why::NotSaved:
        return tr("Saving %1 failed: %2").arg(file.path, file.detail);
    case Why::None:
    case Why::RunStopped:
    case Why::Declined:
        break;
    }
    // A valid askedAt means the bytes came from a kept answer rather than a fresh request, so the
    // sentence names that answer's time instead of the address.
    if (file.askedAt.isValid())
        return tr("Writing %1 from the site's answer of %2 failed: %3")
            .arg(file.name, clockText(file.askedAt), why);
    return tr("Download of %1 from %2 failed: %3").arg(file.name, file.address, why);
}

// Each result's text ends in an empty line (two CR LFs, with any object lines between them), so
// the files stand apart in the status window. NotTried gives nothing, as the stop paragraph
// accounts for it.
QString DownloadWording::fileLines(const FileOutcome& file) const
{
    using Result = FileOutcome::Result;
    const QString leftOut = objectsLines(file);
    const QString category = CategoryCatalogue::categoryName(file.row);
    switch (file.result) {
    case Result::Fetched:
        // An empty category keeps no file, so there is no path, size or object lines to report.
        if (file.emptyCategory)
            return CrLf +
                   tr("The site lists no element sets for %1, so no file %2 is kept.")
                       .arg(category, file.name) +
                   CrLf + CrLf;
        return CrLf +
               tr("File download to %1 complete. File size: %2")
                   .arg(file.path, LocaleText::current().count(file.bytes)) +
               CrLf + leftOut + CrLf;
    // No request went out for these results, so their lines start without the break that closes an
    // address line.
    case Result::WrittenFromKept:
        if (file.emptyCategory)
            return tr("The site's answer of %1 lists no element sets for %2, so no file %3 is "
                      "kept (the site updates its data every 2 hours and is asked again from "
                      "%4).")
                       .arg(clockText(file.askedAt), category, file.name,
                            clockText(file.askAgainAt)) +
                   CrLf + CrLf;
        return tr("%1 written from the site's answer of %2 (the site updates its data every 2 "
                  "hours and is asked again from %3). File size: %4")
                   .arg(file.path, clockText(file.askedAt), clockText(file.askAgainAt),
                        LocaleText::current().count(file.bytes)) +
               CrLf + leftOut + CrLf;
    case Result::LeftAsItIs:
        return tr("%1 was left as it is: the site was asked for it at %2 and no whole answer of "
                  "it is kept; the site refuses a repeat within 2 hours and is asked again from "
                  "%3.")
                   .arg(file.path, clockText(file.askedAt), clockText(file.askAgainAt)) +
               CrLf + CrLf;
    case Result::Failed:
        // A request that went out has its address on the line before.
        return (file.askedAt.isValid() ? QString() : CrLf) + failure(file) + CrLf + leftOut + CrLf;
    case Result::NotTried:
        break;
    }
    return QString();
}

QString DownloadWording::objectsLines(const FileOutcome& file)
{
    return CategoryAnswer::leftOutReport(file.leftOut, file.name) +
           CategoryAnswer::renamedReport(file.renamed, file.name);
}

// Only the combined row has its own address setting, so for it, correcting the address comes
// before deselecting; for a category the order is reversed. The leading space lets stopLines
// append this straight after its own sentence.
QString DownloadWording::notFoundAdvice(const FileOutcome& file) const
{
    if (file.row == CategoryCatalogue::CombinedRow)
        return tr(" The site does not know this address: correct CombinedAddress in %1, or "
                  "deselect %2.")
            .arg(settingsFile_, CategoryCatalogue::textFileName(file.row));
    return tr(" The site does not know the category %1: deselect %2, or correct "
              "CategoryAddress in %3.")
        .arg(CategoryCatalogue::categoryName(file.row), CategoryCatalogue::textFileName(file.row),
             settingsFile_);
}

QString DownloadWording::stopLines(const DownloadOutcome& outcome) const
{
    switch (outcome.stop) {
    case DownloadOutcome::Stop::SiteAnswered: {
        // Both site stops require outcome.hold to be set.
        const SiteHold& hold = *outcome.hold;
        QString lines;
        // When the site gave its own words, they come on a first line of their own; the second
        // sentence then gives the consequence.
        if (!hold.siteText.isEmpty())
            lines += tr("The site answered HTTP %1 for %2: \"%3\"")
                         .arg(hold.status)
                         .arg(hold.fileName, hold.siteText) +
                     CrLf;
        lines += tr("The site answered HTTP %1 for %2 and asks clients to stop after an error "
                    "answer, so this run fetches nothing more; quorvel asks it nothing on its own "
                    "until %3.")
                     .arg(hold.status)
                     .arg(hold.fileName, clockText(hold.until));
        // The advice names the last file in the outcome, and is given only for a 404 and when
        // there is at least one file.
        if (hold.status == 404 && !outcome.files.isEmpty())
            lines += notFoundAdvice(outcome.files.last());
        return lines + CrLf + CrLf;
    }
    case DownloadOutcome::Stop::SiteHeld: {
        const SiteHold& hold = *outcome.hold;
        return tr("The site answered %1 for %2 at %3, so this run asks it nothing: asking "
                  "again soon after an error answer can get this computer's address blocked. "
                  "quorvel asks it again on its own from %4.")
                   .arg(holdWords(hold), hold.fileName, clockText(hold.arrivedAt),
                        clockText(hold.until)) +
               CrLf + CrLf;
    }
    case DownloadOutcome::Stop::NoConnection:
        return tr("No connection to the site could be opened, so this run fetches nothing more") +
               CrLf + CrLf;
    case DownloadOutcome::Stop::NoLedger:
        return tr("What quorvel asks the site cannot be kept in %1, so this run asks the site "
                  "nothing: without that record the next run could ask again within the site's "
                  "2 hours, which the site refuses and counts against this computer's address. "
                  "Make the folder writable.")
                   .arg(outcome.ledgerFolder) +
               CrLf + CrLf;
    case DownloadOutcome::Stop::FolderUnusable:
        // folderProblem's sentence already ends in a full stop, so only a space is needed before
        // the next one.
        return folderProblem(*outcome.folderProblem) + QLatin1Char(' ') +
               tr("This run asks the site nothing.") + CrLf + CrLf;
    case DownloadOutcome::Stop::None:
        break;
    }
    return QString();
}

QString DownloadWording::folderProblem(const FolderProblem& problem)
{
    switch (problem.kind) {
    case FolderProblem::Kind::NotAFolder:
        return tr("%1 is not a folder, so no file can be saved there.").arg(problem.folder);
    case FolderProblem::Kind::CannotBeMade:
        return tr("The folder %1 cannot be made: %2.").arg(problem.folder, problem.why);
    case FolderProblem::Kind::CannotBeWritten:
        return tr("The folder %1 cannot be written: %2.").arg(problem.folder, problem.why);
    }
    return QString();
}

// Counts category rows only; the combined file is worded by combinedMessage. Any file that neither
// failed nor is current counts as not tried, and that includes LeftAsItIs. For example, 5 selected
// with 1 failed and 2 not tried gives "1 of 5 selected downloads failed and 2 were not tried after
// it; the rest completed".
QString DownloadWording::passLine(const DownloadOutcome& outcome)
{
    int selected = 0;
    int failed = 0;
    int notTried = 0;
    for (const FileOutcome& file : outcome.files) {
        if (file.row == CategoryCatalogue::CombinedRow)
            continue;
        ++selected;
        if (file.result == FileOutcome::Result::Failed)
            ++failed;
        else if (!file.current())
            ++notTried;
    }
    // An outcome with no category rows also lands here, as all completed.
    if (failed == 0 && notTried == 0)
        return tr("All selected downloads completed");
    // Held back by the site's rules before any file was asked for.
    if (failed == 0)
        return notTried < selected
                   ? tr("%n of %1 selected downloads were not tried; the rest completed", nullptr,
                        notTried)
                         .arg(selected)
                   : tr("None of the selected downloads was tried; the run completed");
    if (notTried > 0) {
        // Files the run never asked for are not blamed on the site. Whole clauses, so that a
        // translation can put them in its own order; the line still ends in "completed".
        const QString failedClause =
            tr("%n of %1 selected downloads failed", nullptr, failed).arg(selected);
        QString notTriedClause;
        if (notTried == 1)
            notTriedClause = failed == 1 ? tr("1 was not tried after it")
                                         : tr("1 was not tried after the last of them");
        else
            notTriedClause =
                failed == 1 ? tr("%n were not tried after it", nullptr, notTried)
                            : tr("%n were not tried after the last of them", nullptr, notTried);
        const QString rest =
            failed + notTried < selected ? tr("the rest completed") : tr("the run completed");
        return tr("%1 and %2; %3").arg(failedClause, notTriedClause, rest);
    }
    // Only failures remain; when some files succeeded, the rest are said to have completed.
    if (failed < selected)
        return tr("%n of %1 selected downloads failed; the rest completed", nullptr, failed)
            .arg(selected);
    // Every selected file failed; a single file gets a sentence without a count.
    if (selected == 1)
        return tr("The selected download failed; the run completed");
    return tr("All %n selected downloads failed; the run completed", nullptr, selected);
}

QString DownloadWording::question(const DownloadQuestion& question)
{
    // Message-box text, so \n\n separates the explanation from the question.
    switch (question.kind) {
    case DownloadQuestion::Kind::AskHeldSite:
        return tr("The site answered %1 for %2 at %3. Asking it again soon after an error answer "
                  "can get this computer's address blocked by the site, and then no download "
                  "works at all; quorvel asks it again on its own from %4.\n\nAsk the site again "
                  "now anyway?")
            .arg(holdWords(question.hold), question.hold.fileName,
                 clockText(question.hold.arrivedAt), clockText(question.hold.until));
    case DownloadQuestion::Kind::AskWithoutLedger:
        return tr("quorvel cannot keep what it asks the site in %1. Without that record a later "
                  "download could ask the site again within its 2 hours, which the site refuses "
                  "and counts against this computer's address.\n\nAsk the site now anyway?")
            .arg(question.folder);
    case DownloadQuestion::Kind::FetchCombined:
        return tr("You have selected to download the TLE file alldat, this file is over 1MB in "
                  "size and is likely to take a long time to download, it is also being "
                  "downloaded from a different site to all the other files, %1, do you wish to "
                  "continue?")
            .arg(question.folder);
    }
    return QString();
}

// A fetched, non-empty combined file gets its own one-line sentence; every other result reuses
// fileLines, trimmed of the status window's breaks.
QString DownloadWording::combinedMessage(const FileOutcome& file) const
{
    // Not asked for, it is in the status window's account of why the run stopped.
    if (file.result == FileOutcome::Result::NotTried)
        return QString();
    if (file.result == FileOutcome::Result::Fetched && !file.emptyCategory)
        return tr("Download of %1 completed from %2 filesize of %3")
            .arg(file.name, file.address, LocaleText::current().count(file.bytes));
    return fileLines(file).trimmed();
}

QString DownloadWording::whyNotCurrent(const FileOutcome& file,
                                       const DownloadOutcome& outcome) const
{
    // A file that was not tried has no lines of its own, so the reason is the run's stop
    // paragraph, flattened to one piece.
    if (file.result == FileOutcome::Result::NotTried)
        return tr("%1 was not tried. %2").arg(file.name, stopLines(outcome).trimmed());
    return fileLines(file).trimmed();
}

// asked counts every file in the outcome, combined included. For example, 4 asked with 3 current
// gives "left 1 of 4 files not current".
QString DownloadWording::summary(const DownloadOutcome& outcome) const
{
    const int asked = int(outcome.files.size());
    const FileOutcome* first = outcome.firstNotCurrent();
    if (!first)
        return tr("The scheduled download is done: the %n files asked for are current.", nullptr,
                  asked);
    // The count of the files not current chooses the plural: it is the sentence's subject.
    return tr("The scheduled download left %n of %1 files not current. First: %2 The status "
              "window holds the rest.",
              nullptr, asked - outcome.current())
        .arg(asked)
        .arg(whyNotCurrent(*first, outcome));
}

QString DownloadWording::scheduleWaits(const SiteHold& hold)
{
    return tr("The site answered %1 for %2 at %3: the scheduled download waits until %4, since "
              "asking it again soon after an error answer can get this computer's address "
              "blocked.")
        .arg(holdWords(hold), hold.fileName, clockText(hold.arrivedAt), clockText(hold.until));
}

QString DownloadWording::currentCount(const DownloadOutcome& outcome)
{
    // current() is the plural subject; files.size() is a qsizetype and goes in through a plain
    // arg.
    return tr("%n of %1 files asked for are current.", nullptr, outcome.current())
        .arg(outcome.files.size());
}

QString DownloadWording::commandLineProblem(const DownloadOutcome& outcome) const
{
    // Needs both a site stop and a hold; any other stop falls through to the first file that is
    // not current.
    if (outcome.hold && (outcome.stop == DownloadOutcome::Stop::SiteAnswered ||
                         outcome.stop == DownloadOutcome::Stop::SiteHeld))
        return tr("The site answered %1 for %2 at %3; it is asked nothing until %4. Look into it "
                  "before the next run (see above).")
            .arg(holdWords(*outcome.hold), outcome.hold->fileName,
                 clockText(outcome.hold->arrivedAt), clockText(outcome.hold->until));
    const FileOutcome* first = outcome.firstNotCurrent();
    if (!first)
        return QString();
    // The count of files not current picks the plural, as in summary.
    return tr("%n of %1 files are not current; the first: %2", nullptr,
              int(outcome.files.size()) - outcome.current())
        .arg(outcome.files.size())
        .arg(whyNotCurrent(*first, outcome));
}

QString DownloadWording::anotherRun(qint64 process)
{
    return tr("Another quorvel download is under way (process %1): quorvel runs one download at "
              "a time, so this one did not start. Try again once the other has completed")
        .arg(process);
}

QString DownloadWording::anotherRunOnCommandLine()
{
    return tr("another quorvel download is under way; try again when it has ended.");
}

QString DownloadWording::closedQuestion(const DownloadQuestion& question)
{
    // The whole question, including its \n\n breaks, is quoted inside this sentence.
    return tr("The download before this one was still waiting for an answer to \"%1\"; it was "
              "closed unanswered, as No, so that this download could run.")
        .arg(DownloadWording::question(question));
}
