#include "ClearFilesCommand.h"

#include "PromptService.h"

#include <QDir>
#include <QFile>

ClearFilesCommand::ClearFilesCommand(QString programFolder, PromptService& prompts)
    : programFolder_(std::move(programFolder)), prompts_(prompts)
{}

void ClearFilesCommand::run()
{
    if (!prompts_.askYesNo(QStringLiteral("Destroy all DAT files?"),
                           QStringLiteral("Are you sure?")))
        return;
    const QDir folder(programFolder_);
    // Failures are passed over: what can be deleted is.
    for (const QString& name :
         folder.entryList({QStringLiteral("*.dat")}, QDir::Files | QDir::Hidden | QDir::System))
        QFile::remove(folder.filePath(name));
}
