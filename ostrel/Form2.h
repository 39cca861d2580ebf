#pragma once

#include "DataEditor.h"

#include <QWidget>

class PromptService;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace ostrel {

// The data editor window: every name of the reference database, the record of the one chosen,
// and the commands that change that record or delete the entry.
class Form2 : public QWidget
{
    Q_OBJECT
public:
    static QString caption() { return tr("Data Editor"); }

    Form2(PromptService& prompts, const QString& databaseFolder, QWidget* parent = nullptr);

    // Load: lists the names of the index with their count.
    void load();
    // "&Close window": hides the window and empties it; it stays loaded. The close box does
    // the same.
    void Command1_Click();
    // "&Update": stores the text as the selected entry's record, then loads again; the entry
    // stays selected and the text as it is. With no entry selected it says so.
    void Command2_Click();
    // "&Delete": deletes the selected entry, then loads again. With no entry selected, or when
    // the entry could not be deleted, it says so and the entry stays selected.
    void Command3_Click();

    QListWidget* List1;
    QPlainTextEdit* Text1;
    QPushButton* Command2;
    QPushButton* Command1;
    QPushButton* Command3;
    QLabel* Label1;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void List1_Click();
    int selectedRow() const;
    // Selects the row without showing its record, so the text box keeps what it holds.
    void selectQuietly(int row);
    void report(const QString& whatFailed, const QString& why);

    PromptService& prompts_;
    DataEditor editor_;
};

} // namespace ostrel
