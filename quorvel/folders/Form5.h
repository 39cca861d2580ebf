#pragma once

#include <QWidget>
#include <functional>

class DriveList;
class FolderList;
class LabelButton;
class QLineEdit;

// The folder chooser: picks the download target folder, and creates or removes a folder inside
// the folder it shows. "Set Selection" hides it; closing it unloads (deletes) it.
class Form5 : public QWidget
{
    Q_OBJECT
public:
    // The target folder box the chooser reads at load and writes on "Set Selection". Asked anew
    // at each use, since which box is active depends on which windows are visible then.
    using ActiveTargetBox = std::function<QLineEdit*()>;

    explicit Form5(ActiveTargetBox activeTargetBox, QWidget* parent = nullptr);

    DriveList* Drive1;
    LabelButton* Label1;
    FolderList* Dir1;
    LabelButton* Label2;
    QLineEdit* Text1;
    LabelButton* Label3;
    QLineEdit* Text2;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void load();
    void Drive1_Change(const QString& rootPath);
    void Label1_Click();
    void Label2_Click();
    void Label3_Click();

    ActiveTargetBox activeTargetBox_;
    bool loaded_ = false;
};
