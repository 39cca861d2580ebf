/*
 * Gathers every satellite entry, the selected rows and the category file names from the two lists,
 * and asks TleBreakdown for the result. It then shows either a prompt with the message or the
 * breakdown window with the text.
 */
#include "TleBreakdownCommand.h"

#include "Clock.h"
#include "EllReg.h"
#include "Form6.h"
#include "PromptService.h"
#include "TleBreakdown.h"

#include <QListWidget>

TleBreakdownCommand::TleBreakdownCommand(QListWidget* categories, QListWidget* satellites,
                                         const SettingsStore& settings, PromptService& prompts,
                                         const Clock& clock)
    : categories_(categories), satellites_(satellites), settings_(settings), prompts_(prompts),
      clock_(clock)
{}

TleBreakdownCommand::~TleBreakdownCommand()
{
    delete form6_;
}

void TleBreakdownCommand::run()
{
    const QString installFolder = EllReg::ReadInstallFolder(settings_);
    QStringList entries;
    QList<int> selectedRows;
    entries.reserve(satellites_->count());
    for (int row = 0; row < satellites_->count(); ++row) {
        entries << satellites_->item(row)->text();
        if (satellites_->item(row)->isSelected())
            selectedRows << row;
    }
    QStringList categoryFiles;
    for (int row = 0; row < categories_->count(); ++row)
        categoryFiles << categories_->item(row)->text();

    const TleBreakdown breakdown =
        TleBreakdown::of(entries, selectedRows, categoryFiles, installFolder, clock_.now());
    if (breakdown.text.isEmpty()) {
        prompts_.inform(breakdown.messageTitle, breakdown.message);
        return;
    }
    // One window is made on first use and reused after that. QPointer becomes null if the window
    // is destroyed elsewhere, and then a new one is made.
    if (!form6_)
        form6_ = new Form6;
    form6_->setText(breakdown.text);
    // raise and activateWindow bring a window that is already open to the front.
    form6_->show();
    form6_->raise();
    form6_->activateWindow();
}
