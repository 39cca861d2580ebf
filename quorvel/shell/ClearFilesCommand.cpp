#include "ClearFilesCommand.h"

#include "DatabaseFolder.h"
#include "DatabaseLock.h"
#include "PromptService.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

ClearFilesCommand::ClearFilesCommand(QString programFolder, PromptService& prompts)
    : programFolder_(std::move(programFolder)), prompts_(prompts)
{}

void ClearFilesCommand::run()
{
    // No is the default: Enter alone must not throw away the user's notes.
    if (!prompts_.askYesNoDefaultNo(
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
    // The trash goes in the user's data folder, which Qt does not make where it is missing
    // (it then puts the files in a "files" folder of the working folder).
    QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
    QStringList trashed;
    QString trashFolder;
    // Into the desktop's trash, so a mistaken Yes can be undone; where there is none, deleted.
    // Failures are passed over: what can be removed is.
    for (const QString& name :
         folder.entryList({QStringLiteral("*.dat")}, QDir::Files | QDir::Hidden | QDir::System)) {
        QString inTrash;
        if (QFile::moveToTrash(folder.filePath(name), &inTrash)) {
            trashed << name;
            trashFolder = QFileInfo(inTrash).absolutePath();
        } else {
            QFile::remove(folder.filePath(name));
        }
    }
    if (trashed.isEmpty())
        return;
    const bool notes = trashed.contains(QStringLiteral("lookup.dat"), Qt::CaseInsensitive) ||
                       trashed.contains(QStringLiteral("datafile.dat"), Qt::CaseInsensitive);
    prompts_.inform(
        QString(),
        (notes ? QCoreApplication::translate(
                     "ClearFilesCommand",
                     "The DAT files, your satellite notes among them, were moved to "
                     "the trash in %1, from where they can be restored: %2.")
               : QCoreApplication::translate("ClearFilesCommand",
                                             "The DAT files were moved to the trash "
                                             "in %1, from where they can be restored: "
                                             "%2."))
            .arg(QDir::toNativeSeparators(trashFolder), trashed.join(QStringLiteral(", "))));
}
