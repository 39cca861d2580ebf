#include "Downloads.h"

#include "PromptService.h"
#include "QuorvelServices.h"

#include <QCoreApplication>
#include <QTimer>

Downloads::Downloads(QuorvelServices& services)
    : services_(services), session_(services, statusWindow_),
      prompts_(session_, *services.prompts, services.config.userFile),
      scheduler_(*services.clock, services.network, services.ownSettingsFile, session_)
{}

void Downloads::resumeStoredSchedule()
{
    QString fault;
    if (scheduler_.resume(&fault) || fault.isEmpty())
        return;
    // Said once the start is over, so the start does not wait on it; the file stays for the
    // user to look into.
    QTimer::singleShot(0, &scheduler_, [this, fault] {
        services_.prompts->inform(
            QString(), QCoreApplication::translate(
                           "Downloads", "The daily download stored in %1 could not be taken up: "
                                        "%2.")
                           .arg(scheduler_.storePath(), fault));
    });
}
