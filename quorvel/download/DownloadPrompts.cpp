/*
 * Puts a session's questions and messages to a person in message boxes. Every box opens from a
 * zero-delay timer, so the session's signal returns before the box runs its own loop. Each
 * question takes a new value of asked_. Withdrawing a question also advances asked_ and dismisses
 * the open box, so an answer reaches session_.answer only when nothing was asked or withdrawn in
 * between.
 */
#include "DownloadPrompts.h"

#include "DownloadSession.h"
#include "PromptService.h"

#include <QTimer>

DownloadPrompts::DownloadPrompts(DownloadSession& session, PromptService& prompts,
                                 const QString& settingsFile, QObject* parent)
    : QObject(parent), session_(session), prompts_(prompts), wording_(settingsFile)
{
    connect(&session, &DownloadSession::questionAsked, this, &DownloadPrompts::ask);
    connect(&session, &DownloadSession::questionWithdrawn, this, [this] {
        ++asked_;
        prompts_.dismissOpen();
    });
    connect(&session, &DownloadSession::listsNotFollowed, this, &DownloadPrompts::tell);
    connect(&session, &DownloadSession::ended, this,
            [this](const DownloadOutcome& outcome, DownloadStarter starter) {
                // Only a person's runs that asked for the combined file get its message here.
                if (starter != DownloadStarter::Person || !outcome.combined())
                    return;
                const QString message = wording_.combinedMessage(*outcome.combined());
                if (!message.isEmpty())
                    tell(message);
            });
}

void DownloadPrompts::ask(const DownloadQuestion& question)
{
    const int asked = ++asked_;
    QTimer::singleShot(0, this, [this, question, asked] {
        const QString text = DownloadWording::question(question);
        // Yes to asking a site against its rules cannot be taken back: Enter alone gives No.
        const bool yes = question.kind == DownloadQuestion::Kind::FetchCombined
                             ? prompts_.askYesNo(QString(), text)
                             : prompts_.askYesNoDefaultNo(QString(), text);
        // A later question or a withdrawal has changed asked_, so this answer is dropped.
        if (asked == asked_)
            session_.answer(yes);
    });
}

void DownloadPrompts::tell(const QString& message)
{
    // Deferred like the questions, so the run's signal returns before the box opens.
    QTimer::singleShot(0, this, [this, message] { prompts_.inform(QString(), message); });
}
