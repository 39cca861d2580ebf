/*
 * Starts the editor program found in the program folder, reporting a failed start through the
 * prompt service instead of returning it, and for Escape first copies the last selected entry,
 * trimmed.
 */
#include "EditorLauncher.h"

#include "Clipboard.h"
#include "ProcessLauncher.h"
#include "PromptService.h"
#include "QuorvelServices.h"
#include "SpaceTrim.h"

#include <QCoreApplication>

EditorLauncher::EditorLauncher(QuorvelServices& services) : services_(services) {}

void EditorLauncher::run()
{
    const QString program = services_.programFolder.file(EditorProgram);
    if (!services_.launcher->startDetached(program, {})) {
        services_.prompts->inform(
            QString(), QCoreApplication::translate("EditorLauncher",
                                                   "The editing package could not be started.\n"
                                                   "%1 is missing or cannot be run.")
                           .arg(program));
    }
}

void EditorLauncher::copyAndRun(const QStringList& selectedEntries)
{
    if (!selectedEntries.isEmpty())
        services_.clipboard->setText(trimSpaces(selectedEntries.last()));
    // The editor starts whether or not anything was selected, so Escape on an empty satellite list
    // still opens it.
    run();
}
