/*
 * Keeps an ordered list of folders without repeats and finds, by file name, the most recently
 * changed copy among them. ofQuorvel fills the list from folders derived from the sky-chart
 * install folder, then the daily schedule's folder when a schedule loads, then the caller's own
 * folder. add drops any folder that resolves to one already held.
 */
#include "ElementFolders.h"

#include "EllReg.h"
#include "ScheduleStore.h"
#include "TargetFolder.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

namespace picker {

ElementFolders::ElementFolders(const QStringList& folders)
{
    for (const QString& folder : folders)
        add(folder);
}

ElementFolders ElementFolders::ofQuorvel(const SettingsStore& settings, const QString& scheduleFile,
                                         const QString& ownFolder)
{
    const QString installFolder = EllReg::ReadInstallFolder(settings);
    ElementFolders folders;
    folders.add(
        TargetFolder::savedInto(installFolder, TargetFolder::shownAtStartup(installFolder)));
    // A schedule quorvel cannot take up downloads nothing.
    if (const std::optional<RepeatingSchedule> daily = ScheduleStore(scheduleFile).load())
        folders.add(TargetFolder::savedInto(installFolder, daily->choices.folder));
    folders.add(ownFolder);
    return folders;
}

void ElementFolders::add(const QString& folder)
{
    const QString path = QDir::cleanPath(TargetFolder::onDisk(folder));
    // canonicalFilePath is empty for a folder that does not exist, so the cleaned path then stands
    // as the identity, and two missing folders match only by spelling.
    const QString resolved = QFileInfo(path).canonicalFilePath();
    const QString identity = resolved.isEmpty() ? path : resolved;
    if (identities_.contains(identity))
        return;
    folders_ << path;
    identities_ << identity;
}

std::optional<ElementFolders::Copy> ElementFolders::newestCopy(const QString& fileName) const
{
    std::optional<Copy> newest;
    QDateTime newestChange;
    int copies = 0;
    for (const QString& folder : folders_) {
        const QFileInfo file(QDir(folder).filePath(fileName));
        if (!file.exists())
            continue;
        ++copies;
        // Only a strictly later change replaces the copy held, so on equal times the earlier
        // folder wins.
        if (!newest || file.lastModified() > newestChange) {
            newest = Copy{file.filePath(), folder};
            newestChange = file.lastModified();
        }
    }
    // The count covers every folder holding the file, not only those seen before the newest copy.
    if (newest)
        newest->copies = copies;
    return newest;
}

} // namespace picker
