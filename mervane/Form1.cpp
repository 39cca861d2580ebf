#include "Form1.h"

#include "FixedLayout.h"
#include "PromptService.h"
#include "TitleTransfer.h"
#include "Twips.h"

#include <QListWidget>
#include <QPushButton>

namespace mervane {

Form1::Form1(ProgramFolder folder, PromptService& prompts, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint), folder_(std::move(folder)),
      prompts_(prompts)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(caption());
    FixedLayout::prepareWindow(this, palette().color(QPalette::Window), 4185, 7410);
    setFixedSize(size());

    // Made in tab order.
    Command1 = new QPushButton(tr("Show Titles"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Twips::place(Command1, 1320, 6840, 1455, 255);
    Command2 = new QPushButton(tr("Transfer Titles"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Twips::place(Command2, 1320, 7080, 1455, 255);
    // Titles are needed first.
    Command2->setEnabled(false);
    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    Twips::place(List1, 120, 120, 2055, 6495);
    // The program's own work, never the user's: a window of its own that never opens, so it is
    // neither seen nor a stop of the Tab key, and assistive tools, which list a window's child
    // controls but no child windows, never announce it.
    List1->setWindowFlag(Qt::Window);
    List1->setFocusPolicy(Qt::NoFocus);
    List2 = new QListWidget(this);
    List2->setObjectName(QStringLiteral("List2"));
    Twips::place(List2, 120, 120, 3975, 6690);
    List2->setAccessibleName(tr("Titles of the satellite lists"));
    // Read first, as it stands above the buttons.
    setTabOrder(List2, Command1);
    setTabOrder(Command1, Command2);

    connect(Command1, &QPushButton::clicked, this, &Form1::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form1::Command2_Click);
}

void Form1::Command1_Click()
{
    List2->clear();
    Command2->setEnabled(false);
    const TitleTransfer::Titles shown = TitleTransfer(folder_).showTitles();
    if (shown.report.failed()) {
        endWith(shown.report.message(QString()));
        return;
    }
    List2->addItems(shown.titles);
    Command2->setEnabled(true);
}

void Form1::Command2_Click()
{
    QStringList titles;
    for (int k = 0; k < List2->count(); ++k)
        titles << List2->item(k)->text();
    const CategoryRunReport report = TitleTransfer(folder_).transferTitles(titles);
    if (report.failed()) {
        endWith(report.message(QString()));
        return;
    }
    if (TitleTransfer::wroteNothing(report)) {
        // The titles still hold: once the picker has run, the transfer can follow.
        prompts_.inform(QString(), tr("There was nothing to transfer: none of the pick "
                                      "files exists. Run the picker first."));
        return;
    }
    // Another transfer would have no pick files to read until the picker has run again.
    Command2->setEnabled(false);
    // The disabled button gave the focus away; the titles take it, as the window's first stop.
    List2->setFocus();
    prompts_.inform(QString(), report.message(tr("The satellite lists are written from the "
                                                 "pick files, and the pick files deleted.")));
}

void Form1::endWith(const QString& message)
{
    prompts_.inform(QString(), message);
    close();
}

} // namespace mervane
