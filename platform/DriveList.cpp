/*
 * Fills a combo box with the sorted, de-duplicated root paths of the ready mounted volumes, and
 * reports each index change as driveChosen with that root path.
 */
#include "DriveList.h"

#include <QSignalBlocker>
#include <QStorageInfo>

DriveList::DriveList(QWidget* parent) : QComboBox(parent)
{
    QStringList roots;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        if (volume.isValid() && volume.isReady())
            roots << volume.rootPath();
    }
    roots.sort();
    roots.removeDuplicates();
    addItems(roots);
    connect(this, &QComboBox::currentIndexChanged, this,
            [this](int index) { emit driveChosen(itemText(index)); });
}

void DriveList::showDriveOf(const QString& folder)
{
    const int index = findText(QStorageInfo(folder).rootPath());
    if (index < 0)
        return;
    // The blocker silences currentIndexChanged, so showing a folder's volume emits no driveChosen.
    const QSignalBlocker quiet(this);
    setCurrentIndex(index);
}
