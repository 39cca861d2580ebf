#pragma once

#include "FileOutcome.h"
#include "SiteHold.h"
#include "TargetFolder.h"

#include <QList>
#include <QMap>
#include <QString>
#include <optional>

// How a download run went: a record per file asked for, in the order they came, and why the
// run stopped asking the site, if it did. Whoever started the run goes by these facts.
struct DownloadOutcome
{
    enum class Stop
    {
        None,
        // The site answered other than a file: it is held for two hours (see hold).
        SiteAnswered,
        // An earlier answer of the site's holds it, and no person said to ask anyway.
        SiteHeld,
        // No connection to the site opened: the network is not there.
        NoConnection,
        // What the site was asked cannot be kept (see ledgerFolder), and no person said to ask
        // anyway.
        NoLedger,
        // The files cannot be saved where they go (see folderProblem): nothing is asked.
        FolderUnusable,
    };

    QList<FileOutcome> files;
    Stop stop = Stop::None;
    // The hold the run met or caused.
    std::optional<SiteHold> hold;
    // The folder of the site's ledger, where it cannot be written.
    QString ledgerFolder;
    std::optional<FolderProblem> folderProblem;
    // Some answer came from a site: the run was more than a network that was not there, or
    // that answered with a sign-in page of its own.
    bool reachedSite = false;

    int current() const;
    int failed() const;
    // Not tried, or left as they are: not asked in this run.
    int notAsked() const;
    // The first file that is not current, or null.
    const FileOutcome* firstNotCurrent() const;
    // The combined file's record, or null when it was not asked for.
    const FileOutcome* combined() const;
    // The files written, by catalogue row: their paths on disk.
    QMap<int, QString> writtenFiles() const;
};
