#pragma once

#include <QComboBox>

// Stands in for a drive list: the mounted volumes that are ready, by their root paths.
class DriveList : public QComboBox
{
    Q_OBJECT
public:
    explicit DriveList(QWidget* parent = nullptr);

    // Shows the volume that holds `folder` without reporting it as a choice.
    void showDriveOf(const QString& folder);

signals:
    // A volume was chosen, by the user or by code.
    void driveChosen(const QString& rootPath);
};
