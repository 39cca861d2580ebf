#pragma once

#include <QWidget>

class DriveList;
class FolderList;
class LabelButton;
class PromptService;
class QLineEdit;

// The folder chooser: picks the download target folder, and creates or removes a folder inside
// the folder it shows. "Set Selection" reports the folder chosen and hides the window; which box
// takes it is for the window that opened it to say. Closing it unloads (deletes) it.
class Form5 : public QWidget
{
    Q_OBJECT
public:
    // `startFolder`: where the folder list starts when the window is first shown, the text of
    // the box it chooses for; a text that is not an existing folder leaves the list where it is.
    // `prompts` says why a folder is not deleted.
    Form5(const QString& startFolder, PromptService& prompts, QWidget* parent = nullptr);

    DriveList* Drive1;
    LabelButton* Label1;
    FolderList* Dir1;
    LabelButton* Label2;
    QLineEdit* Text1;
    LabelButton* Label3;
    QLineEdit* Text2;

signals:
    // "Set Selection": the folder chosen.
    void folderChosen(const QString& folder);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void load();
    void Drive1_Change(const QString& rootPath);
    void Label1_Click();
    void Label2_Click();
    void Label3_Click();

    QString startFolder_;
    PromptService& prompts_;
    bool loaded_ = false;
};
