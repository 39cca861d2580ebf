#include "DownloadSession.h"

#include "CategoryCatalogue.h"
#include "DownloadAddresses.h"
#include "DownloadRun.h"
#include "DownloadStatus.h"
#include "EllReg.h"
#include "PromptService.h"
#include "QuorvelServices.h"
#include "SatelliteListRebuild.h"

#include <QDir>
#include <QFileInfo>

DownloadSession::DownloadSession(QuorvelServices& services, DownloadStatus& status, QObject* parent)
    : QObject(parent), services_(services), status_(status), answers_(services.answerFolder),
      timing_(answers_, *services.clock), runLock_(services.answerFolder + QStringLiteral(".lock"))
{
    // Only a lock whose owner has died is taken over, however long a run has taken.
    runLock_.setStaleLockTime(0);
}

bool DownloadSession::isBusy()
{
    if (run_)
        return true;
    if (!takeRunLock())
        return true;
    runLock_.unlock();
    return false;
}

bool DownloadSession::takeRunLock()
{
    QDir().mkpath(QFileInfo(runLock_.fileName()).path());
    if (runLock_.tryLock(0))
        return true;
    // A cache folder that cannot be written keeps no lock: the downloads go on without one
    // rather than never.
    return runLock_.error() != QLockFile::LockFailedError;
}

DownloadAddresses DownloadSession::addresses() const
{
    return DownloadAddresses(services_.config.categoryAddress, services_.config.combinedAddress,
                             services_.config.userFile);
}

std::optional<AnswerMemory::ErrorAnswer>
DownloadSession::siteErrorFor(const DownloadChoices& choices) const
{
    return timing_.errorHolding(addresses().ofSelection(choices.selected));
}

bool DownloadSession::start(const DownloadChoices& choices, DownloadStarter starter,
                            const QString& heading)
{
    if (run_)
        return false;
    if (!takeRunLock()) {
        qint64 owner = 0;
        QString host;
        QString program;
        runLock_.getLockInfo(&owner, &host, &program);
        status_.show(starter == DownloadStarter::Person ? DownloadStatus::Focus::Take
                                                        : DownloadStatus::Focus::Leave);
        // Ends in "completed", which lets the user close the window.
        status_.setText(tr("Another quorvel download is under way (process %1): "
                           "quorvel runs one download at a time, so this one did "
                           "not start. Try again once the other has completed")
                            .arg(owner));
        return false;
    }
    QStringList opening = services_.config.problems;
    if (!heading.isEmpty())
        opening << heading;
    if (!closedQuestion_.isEmpty())
        opening << tr("The download before this one was still waiting for an answer "
                      "to \"%1\"; it was closed unanswered, as No, so that this "
                      "download could run.")
                       .arg(closedQuestion_);
    closedQuestion_.clear();
    starter_ = starter;
    run_ = new DownloadRun(*services_.http, *services_.prompts, timing_, addresses(),
                           services_.config.sixDigitNumbers, status_, this);
    connect(run_, &DownloadRun::folderTextReplaced, this, &DownloadSession::folderTextReplaced);
    connect(run_, &DownloadRun::progressed, this,
            [this](const DownloadProgress& progress) { emit progressed(progress, starter_); });
    connect(run_, &DownloadRun::finished, this, &DownloadSession::runFinished);
    emit started(choices, starter);
    run_->start(choices, starter, EllReg::ReadInstallFolder(*services_.settings),
                opening.join(QStringLiteral("\r\n")));
    return true;
}

void DownloadSession::abandon()
{
    delete run_;
    runLock_.unlock();
}

void DownloadSession::report(const QString& line)
{
    status_.append(QStringLiteral("\r\n") + line + QStringLiteral("\r\n"));
    status_.showEnd();
}

bool DownloadSession::closeOpenQuestion()
{
    if (!run_ || run_->openQuestion().isEmpty())
        return false;
    closedQuestion_ = run_->openQuestion();
    services_.prompts->dismissOpen();
    return true;
}

void DownloadSession::runFinished()
{
    const DownloadOutcome outcome = run_->outcome();
    run_->deleteLater();
    run_ = nullptr;
    // Before the lists, whose failure a person is told of in a message box that may stay open.
    runLock_.unlock();
    listsFollow(outcome.savedFiles);
    emit ended(outcome, starter_);
}

void DownloadSession::listsFollow(const QMap<int, QString>& savedFiles)
{
    if (!services_.config.followDownloads || savedFiles.isEmpty())
        return;
    const SatelliteListRebuild::Result followed = SatelliteListRebuild::run(
        services_.dataFolder.file(CategoryCatalogue::ListFolder), savedFiles);
    if (followed.report.failed()) {
        const QString message =
            tr("The satellite lists did not all follow the files downloaded. ") +
            followed.report.message(QString());
        if (starter_ != DownloadStarter::Person)
            report(message);
        else
            services_.prompts->inform(QString(), message);
    }
    if (!followed.rewritten.isEmpty())
        emit listsRewritten(followed.rewritten);
}
