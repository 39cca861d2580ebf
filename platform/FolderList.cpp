/*
 * Shows one folder as a tree: the path from its volume's root down to it, each level a child of
 * the one above, then its subfolders under it. setPath checks and normalises the folder and
 * rebuilds the tree through refresh. Activating an entry feeds the path stored in that entry back
 * to setPath, so the tree and path_ stay in step.
 */
#include "FolderList.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>
#include <QStyle>

namespace {
// Each entry keeps its full path under this role, since the text shown is only the folder's own
// name.
constexpr int PathRole = Qt::UserRole;

QTreeWidgetItem* folderItem(const QString& text, const QString& path, const QIcon& icon)
{
    auto* item = new QTreeWidgetItem(QStringList(text));
    item->setData(0, PathRole, path);
    item->setIcon(0, icon);
    return item;
}
} // namespace

FolderList::FolderList(QWidget* parent) : QTreeWidget(parent)
{
    setHeaderHidden(true);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setExpandsOnDoubleClick(false);
    connect(this, &QTreeWidget::itemActivated, this,
            [this](QTreeWidgetItem* item) { setPath(item->data(0, PathRole).toString()); });
}

void FolderList::setPath(const QString& folder)
{
    const QFileInfo info(folder);
    if (folder.isEmpty() || !info.isDir())
        return;
    const QString previous = path_;
    // Cleaned and made absolute so that "/a/./b/" and "/a/b" compare equal below and no signal
    // goes out for the same folder; the tree is still read again.
    path_ = QDir::cleanPath(info.absoluteFilePath());
    refresh();
    if (path_ != previous)
        emit pathChanged(path_);
}

void FolderList::refresh()
{
    clear();
    if (path_.isEmpty())
        return;
    QString root = QStorageInfo(path_).rootPath();
    if (root.isEmpty())
        root = QDir::rootPath();
    QStringList chain{path_};
    // E.g. "/home/a/b" with root "/" gives "/", "/home", "/home/a", "/home/a/b"; the second test
    // ends the walk at the file-system root if the volume's root is never met.
    while (chain.first() != root && chain.first() != QDir::rootPath())
        chain.prepend(QFileInfo(chain.first()).path());

    const QIcon open = style()->standardIcon(QStyle::SP_DirOpenIcon);
    QTreeWidgetItem* current = folderItem(chain.first(), chain.first(), open);
    addTopLevelItem(current);
    for (qsizetype i = 1; i < chain.size(); ++i) {
        QTreeWidgetItem* child = folderItem(QFileInfo(chain[i]).fileName(), chain[i], open);
        current->addChild(child);
        current = child;
    }
    const QIcon closed = style()->standardIcon(QStyle::SP_DirClosedIcon);
    const QFileInfoList subfolders =
        QDir(path_).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& subfolder : subfolders)
        current->addChild(folderItem(subfolder.fileName(), subfolder.absoluteFilePath(), closed));
    expandAll();
    setCurrentItem(current);
    scrollToItem(current);
}
