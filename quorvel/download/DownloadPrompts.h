#pragma once

#include "DownloadWording.h"

#include <QObject>

class DownloadSession;
class PromptService;

// A person's downloads in message boxes: the questions a run waits on, put to the person from
// the event loop so the run itself never waits inside one, and what the run leaves to tell
// once it has ended (the combined file, satellite lists that did not follow).
class DownloadPrompts : public QObject
{
    Q_OBJECT
public:
    // settingsFile: the file a user writes the addresses into, which advice names.
    DownloadPrompts(DownloadSession& session, PromptService& prompts, const QString& settingsFile,
                    QObject* parent = nullptr);

private:
    void ask(const DownloadQuestion& question);
    void tell(const QString& message);

    DownloadSession& session_;
    PromptService& prompts_;
    DownloadWording wording_;
    // Counts the questions asked and withdrawn: an answer counts only for the latest.
    int asked_ = 0;
};
