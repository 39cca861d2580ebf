#pragma once

#include <QTreeWidget>

// Stands in for a folder list: the chain of folders from the volume's root down to the current
// folder, and the current folder's subfolders below it. Opening an entry (double click or
// Enter) makes it the current folder; merely highlighting one does not.
class FolderList : public QTreeWidget
{
    Q_OBJECT
public:
    explicit FolderList(QWidget* parent = nullptr);

    // The current folder: a full path, with a trailing "/" only for the root.
    QString path() const { return path_; }
    // Moves to `folder` when it is an existing folder; otherwise the current folder stays.
    void setPath(const QString& folder);
    // Reads the folders again.
    void refresh();

signals:
    void pathChanged(const QString& path);

protected:
    // The chain is always open: indentation alone shows the levels, without expand markers.
    void drawBranches(QPainter*, const QRect&, const QModelIndex&) const override {}

private:
    QString path_;
};
