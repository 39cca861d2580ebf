#include "ClearFilesCommand.h"

#include "DatabaseFolder.h"
#include "DatabaseLock.h"
#include "PromptService.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

ClearFilesCommand::ClearFilesCommand(QString programFolder, PromptService& prompts)
    : programFolder_(std::move(programFolder)), prompts_(prompts)
{}

void ClearFilesCommand::run()
{
    if (!prompts_.askYesNo(
            QCoreApplication::translate("ClearFilesCommand", "Destroy all DAT files?"),
            QCoreApplication::translate("ClearFilesCommand", "Are you sure?")))
        return;
    // Held while deleting: an editor's rebuild must not put its files back half made. Where
    // the lock cannot be had for another reason than an editor, no editor can have it either.
    const DatabaseLock lock(DatabaseFolder(programFolder_).lockPath(), DatabaseLock::BriefWait);
    if (lock.state() == DatabaseLock::State::Busy) {
        prompts_.inform(QString(), QCoreApplication::translate(
                                       "ClearFilesCommand",
                                       "An editor is busy with the reference database, so no "
                                       "file was deleted. Please try again once it is done."));
        return;
    }
    const QDir folder(programFolder_);
    // Failures are passed over: what can be deleted is.
    for (const QString& name :
         folder.entryList({QStringLiteral("*.dat")}, QDir::Files | QDir::Hidden | QDir::System))
        QFile::remove(folder.filePath(name));
}
