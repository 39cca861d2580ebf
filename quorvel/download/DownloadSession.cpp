/*
 * Runs one download at a time for every quorvel of the user: start() takes a file lock beside the
 * ledger, builds a DownloadRun with a DownloadReport attached and forwards the run's signals.
 * runFinished() drops the run and the lock, then rebuilds the satellite lists from the files
 * written. The ledger and the lock outlive each run, while run_ is set only from start() until
 * runFinished() or abandon(). Questions pass through to the run, and closeOpenQuestion() answers
 * No while keeping the question for the next run's report.
 */
#include "DownloadSession.h"

#include "CategoryCatalogue.h"
#include "DownloadAddresses.h"
#include "DownloadReport.h"
#include "DownloadRun.h"
#include "DownloadStatus.h"
#include "DownloadWording.h"
#include "EllReg.h"
#include "HttpClient.h"
#include "QuorvelServices.h"
#include "SatelliteListRebuild.h"

#include <QDir>
#include <QFileInfo>

DownloadSession::DownloadSession(QuorvelServices& services, DownloadStatus& status, QObject* parent)
    : QObject(parent), services_(services), status_(status),
      ledger_(services.answerFolder, *services.clock),
      runLock_(services.answerFolder + QStringLiteral(".lock"))
{
    // Only a lock whose owner has died is taken over, however long a run has taken.
    runLock_.setStaleLockTime(0);
}

DownloadSession::~DownloadSession() = default;

// The ledger folder is made first so that the lock file can be created in it; tryLock(0) never
// waits. When the lock is taken but the folder is not writable, the result is Unwritable with the
// lock still held.
DownloadSession::Lock DownloadSession::takeRunLock()
{
    QDir().mkpath(ledger_.folder());
    if (runLock_.tryLock(0))
        return QFileInfo(ledger_.folder()).isWritable() ? Lock::Taken : Lock::Unwritable;
    // LockFailedError means another live process holds the lock; any other error means no lock
    // file could be made.
    return runLock_.error() == QLockFile::LockFailedError ? Lock::HeldElsewhere : Lock::Unwritable;
}

bool DownloadSession::isBusy()
{
    if (run_)
        return true;
    // Only probes: a lock taken here, or a failed attempt, is let go at once, so an idle session
    // never keeps it.
    if (takeRunLock() == Lock::HeldElsewhere)
        return true;
    runLock_.unlock();
    return false;
}

QuorvelConfig DownloadSession::settingsNow() const
{
    // Without readConfig, every run uses the config given at startup.
    return services_.readConfig ? services_.readConfig() : services_.config;
}

DownloadAddresses DownloadSession::addressesOf(const QuorvelConfig& config)
{
    return DownloadAddresses(config.categoryAddress, config.combinedAddress, config.userFile);
}

std::optional<SiteHold> DownloadSession::siteHoldFor(const DownloadChoices& choices)
{
    const DownloadAddresses addresses = addressesOf(settingsNow());
    // Returns the first hold found in selection order; a site is reported only for a group that is
    // still Open.
    for (const QString& address : addresses.ofSelection(choices.selected)) {
        const SiteKey key = SiteKey::of(address);
        // A group written from its kept answer asks nothing.
        if (ledger_.group(key).state != SiteLedger::Group::State::Open)
            continue;
        if (std::optional<SiteHold> hold = ledger_.hold(key.site))
            return hold;
    }
    return std::nullopt;
}

bool DownloadSession::start(const DownloadChoices& choices, DownloadStarter starter,
                            const QString& heading)
{
    if (run_)
        return false;
    const Lock lock = takeRunLock();
    if (lock == Lock::HeldElsewhere) {
        // The command line says so itself, on standard error.
        if (starter != DownloadStarter::CommandLine) {
            qint64 owner = 0;
            QString host;
            QString program;
            // Reads the lock's owner only to name it in the message; a person's run takes focus, a
            // scheduled one leaves it.
            runLock_.getLockInfo(&owner, &host, &program);
            status_.show(starter == DownloadStarter::Person ? DownloadStatus::Focus::Take
                                                            : DownloadStatus::Focus::Leave);
            status_.setText(DownloadWording::anotherRun(owner));
        }
        return false;
    }
    const QuorvelConfig config = settingsNow();
    // Where the settings are read anew, so are the time-outs; else the client keeps its own.
    if (services_.readConfig)
        services_.http->setLimits(config.httpLimits());
    followDownloads_ = config.followDownloads;
    QStringList opening = config.problems;
    if (!heading.isEmpty())
        opening << heading;
    if (closedQuestion_)
        opening << DownloadWording::closedQuestion(*closedQuestion_);
    // A closed question is told in exactly one report, this run's.
    closedQuestion_.reset();
    starter_ = starter;
    run_ = new DownloadRun(*services_.http, ledger_, addressesOf(config), config.sixDigitNumbers,
                           this);
    // The report is parented to the run, so deleting the run deletes it too.
    auto* report =
        new DownloadReport(*run_, status_, starter, DownloadWording(config.userFile), run_);
    connect(run_, &DownloadRun::folderTextReplaced, this, &DownloadSession::folderTextReplaced);
    connect(run_, &DownloadRun::progressed, this,
            [this](const DownloadProgress& progress) { emit progressed(progress, starter_); });
    connect(run_, &DownloadRun::questionAsked, this, &DownloadSession::questionAsked);
    connect(run_, &DownloadRun::finished, this, &DownloadSession::runFinished);
    emit started(choices, starter);
    // The report is opened before the run starts, because start() may emit folderTextReplaced at
    // once.
    report->open(opening.join(QStringLiteral("\r\n")));
    // Unwritable still starts the run, with ledgerWritable false, so the run keeps no answers.
    run_->start(choices, starter, EllReg::ReadInstallFolder(*services_.settings),
                lock == Lock::Taken);
    return true;
}

void DownloadSession::abandon()
{
    // A run deleted here never emits finished, so the lock is released here instead; run_, a
    // QPointer, becomes null.
    delete run_;
    runLock_.unlock();
}

void DownloadSession::report(const QString& line)
{
    status_.append(QStringLiteral("\r\n") + line + QStringLiteral("\r\n"));
    status_.showEnd();
}

std::optional<DownloadQuestion> DownloadSession::openQuestion() const
{
    return run_ ? run_->question() : std::nullopt;
}

void DownloadSession::answer(bool yes)
{
    if (run_)
        run_->answer(yes);
}

bool DownloadSession::closeOpenQuestion()
{
    const std::optional<DownloadQuestion> open = openQuestion();
    if (!open)
        return false;
    closedQuestion_ = open;
    // The No lets the run go on from the event loop, declining whatever was asked.
    run_->answer(false);
    emit questionWithdrawn();
    return true;
}

void DownloadSession::runFinished()
{
    // The outcome is copied before deleteLater, since this slot runs inside the run's own finished
    // emission.
    const DownloadOutcome outcome = run_->outcome();
    run_->deleteLater();
    run_ = nullptr;
    runLock_.unlock();
    const QString listsProblem = listsFollow(outcome.writtenFiles());
    emit ended(outcome, starter_);
    // The problem is emitted after ended, so a person hears of it once the run is over.
    if (!listsProblem.isEmpty())
        emit listsNotFollowed(listsProblem);
}

QString DownloadSession::listsFollow(const QMap<int, QString>& writtenFiles)
{
    // Nothing is rebuilt when following is off or no file was written; the empty string means no
    // problem.
    if (!followDownloads_ || writtenFiles.isEmpty())
        return QString();
    const SatelliteListRebuild::Result followed = SatelliteListRebuild::run(
        services_.dataFolder.file(CategoryCatalogue::ListFolder), writtenFiles);
    QString problem;
    if (followed.report.failed()) {
        const QString message =
            tr("The satellite lists did not all follow the files downloaded. ") +
            followed.report.message(QString());
        // Runs no person started put the failure straight into the status report; a person's run
        // returns it instead.
        if (starter_ != DownloadStarter::Person)
            report(message);
        else
            problem = message;
    }
    if (!followed.rewritten.isEmpty())
        emit listsRewritten(followed.rewritten);
    return problem;
}
