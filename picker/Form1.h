#pragma once

#include "ElementFolders.h"
#include "ProgramFolder.h"

#include <QWidget>

class PromptService;
class QListWidget;
class QPushButton;

namespace picker {

// The picker's one window: "Pick" picks the satellites of the element files in the element
// folders into their pick files in the program folder. A failure is reported and ends the
// program.
class Form1 : public QWidget
{
    Q_OBJECT
public:
    // The program's name, which its settings and messages go by.
    static inline const QString Name = QStringLiteral("Picker");
    // The window's title: as the menu entry names the program in the user's language.
    static QString caption() { return tr("Picker"); }

    Form1(ElementFolders elementFolders, ProgramFolder folder, PromptService& prompts,
          QWidget* parent = nullptr);

    QPushButton* Command1;
    // The work list lies outside the client area, never seen. The run keeps the lines in memory,
    // so it stays empty as the work list is between runs.
    QListWidget* List1;

private:
    void Command1_Click();

    ElementFolders elementFolders_;
    ProgramFolder folder_;
    PromptService& prompts_;
};

} // namespace picker
