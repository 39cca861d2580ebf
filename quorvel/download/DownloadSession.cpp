#include "DownloadSession.h"

#include "CategoryCatalogue.h"
#include "DownloadAddresses.h"
#include "DownloadRun.h"
#include "DownloadStatus.h"
#include "EllReg.h"
#include "PromptService.h"
#include "QuorvelServices.h"
#include "SatelliteListRebuild.h"

DownloadSession::DownloadSession(QuorvelServices& services, DownloadStatus& status, QObject* parent)
    : QObject(parent), services_(services), status_(status), answers_(services.answerFolder),
      timing_(answers_, *services.clock)
{}

DownloadAddresses DownloadSession::addresses() const
{
    return DownloadAddresses(services_.config.categoryAddress, services_.config.combinedAddress);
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
    QStringList opening = services_.config.problems;
    if (!heading.isEmpty())
        opening << heading;
    if (!closedQuestion_.isEmpty())
        opening << QStringLiteral("The download before this one was still waiting for an answer "
                                  "to \"%1\"; it was closed unanswered, as No, so that this "
                                  "download could run.")
                       .arg(closedQuestion_);
    closedQuestion_.clear();
    starter_ = starter;
    run_ = new DownloadRun(*services_.http, *services_.prompts, timing_, addresses(),
                           services_.config.sixDigitNumbers, status_, this);
    connect(run_, &DownloadRun::folderTextReplaced, this, &DownloadSession::folderTextReplaced);
    connect(run_, &DownloadRun::finished, this, &DownloadSession::runFinished);
    emit started(choices, starter);
    run_->start(choices, starter, EllReg::ReadInstallFolder(*services_.settings),
                opening.join(QStringLiteral("\r\n")));
    return true;
}

void DownloadSession::abandon()
{
    delete run_;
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
            QStringLiteral("The satellite lists did not all follow the files downloaded. ") +
            followed.report.message(QString());
        if (starter_ == DownloadStarter::Schedule)
            report(message);
        else
            services_.prompts->inform(QString(), message);
    }
    if (!followed.rewritten.isEmpty())
        emit listsRewritten(followed.rewritten);
}
