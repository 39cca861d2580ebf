#pragma once

#include "CategoryAnswer.h"

#include <QDateTime>
#include <QList>
#include <QString>

// What a download run did about one file, a category's or the combined file's: facts that the
// status window, the tray, the scheduler and the command line word alike.
struct FileOutcome
{
    enum class Result
    {
        Fetched,         // asked now, and the file written from the answer
        WrittenFromKept, // written from the site's answer kept, without asking it
        LeftAsItIs,      // asked within the two hours with no whole answer kept
        Failed,          // asked, or written from a kept answer, and the file stays as it was
        NotTried,        // the run asked nothing for it
    };
    enum class Why
    {
        None,
        // Failed: no whole answer came; `detail` holds the transfer's words (a time-out, a cut,
        // a size over the limit, no connection).
        Transfer,
        // Failed: the site answered other than a file, `status`, `detail` its words, `siteText`
        // what the site said, `movedTo` where a redirect points.
        SiteAnswered,
        // Failed: a network's sign-in page came in place of the site's answer.
        SignInPage,
        // Failed: the answer is no element data; `detail` says why.
        NotElementData,
        // Failed: no element sets where the file holds `heldSets`.
        WouldEmpty,
        // Failed: of unannounced length, the answer ends within a line.
        EndsWithinLine,
        // Failed: of unannounced length, the answer holds `sets` where the file holds
        // `heldSets`, twice as many or more.
        HalfTheSets,
        // Failed: the file could not be written; `detail` says why.
        NotSaved,
        // Not tried: the run had stopped asking the site (see the run's stop).
        RunStopped,
        // Not tried: a person said No to the combined file.
        Declined,
    };

    int row = 0;
    QString name;    // as written, "amateur.tle"
    QString path;    // the final path
    QString address; // the address asked, or that would be asked
    Result result = Result::NotTried;
    Why why = Why::None;
    int status = 0;
    QString detail;
    QString siteText;
    QString movedTo;
    qsizetype sets = 0;
    qsizetype heldSets = 0;
    // The file's size now, after a write; -1 when none was written.
    qint64 bytes = -1;
    // The category holds no element sets at the site: no file is kept for it.
    bool emptyCategory = false;
    QList<CategoryAnswer::LeftOut> leftOut;
    // The objects whose names the file holds otherwise than the answer gave them.
    QList<CategoryAnswer::Renamed> renamed;
    // For a kept answer and a file left as it is: when the site was asked, and when it is
    // asked again.
    QDateTime askedAt;
    QDateTime askAgainAt;

    // The file on disk now holds the site's latest answer (or, for an empty category, no file
    // stands for it).
    bool current() const { return result == Result::Fetched || result == Result::WrittenFromKept; }
};
