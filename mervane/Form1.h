#pragma once

#include "ProgramFolder.h"

#include <QWidget>

class PromptService;
class QListWidget;
class QPushButton;

namespace mervane {

// The title transfer window. "Show Titles" lists the titles of the present satellite lists and
// makes "Transfer Titles" available; "Transfer Titles" writes the lists from the pick files
// under those titles and is unavailable again until titles are shown anew. A failure is
// reported and ends the program.
class Form1 : public QWidget
{
    Q_OBJECT
public:
    static QString caption() { return tr("Title Transfer"); }

    Form1(ProgramFolder folder, PromptService& prompts, QWidget* parent = nullptr);

    QPushButton* Command1;
    QPushButton* Command2;
    // The work list, under the titles. The commands keep the lines in memory, so it stays empty
    // as the work list is between commands.
    QListWidget* List1;
    // The titles, one per category in category order.
    QListWidget* List2;

private:
    void Command1_Click();
    void Command2_Click();
    void endWith(const QString& message);

    ProgramFolder folder_;
    PromptService& prompts_;
};

} // namespace mervane
