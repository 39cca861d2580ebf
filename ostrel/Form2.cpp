/*
 * The data editor window: a list of names, a notes box and Update, Close and Delete. load refills
 * the list from DataEditor, and selecting a row reads that entry's record into Text1. Update and
 * Delete note the chosen entry before writing, reload the list, and select the entry again without
 * a selection signal, so the typed notes stay. Closing empties the list, the box and the editor's
 * state, so nothing is written until load runs again.
 */
#include "Form2.h"

#include "FixedLayout.h"
#include "KeyboardAccess.h"
#include "PromptService.h"
#include "TextBoxText.h"
#include "Twips.h"

#include <QCloseEvent>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>

namespace ostrel {

Form2::Form2(PromptService& prompts, const QString& databaseFolder, QWidget* parent)
    : QWidget(parent, Qt::Window), prompts_(prompts), editor_(databaseFolder)
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(caption());
    FixedLayout::prepareWindow(this, palette().color(QPalette::Window), 8820, 6600);

    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    Twips::place(List1, 120, 120, 3615, 5910);
    // With single selection, selectedRow's first selected row is the only one.
    List1->setSelectionMode(QAbstractItemView::SingleSelection);
    // Every entry is one line in one font; the list then lays out 10,000 names at once.
    List1->setUniformItemSizes(true);
    Text1 = new QPlainTextEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Twips::place(Text1, 3840, 120, 4935, 5895);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setTabChangesFocus(true);
    Command2 = new QPushButton(tr("&Update"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Twips::place(Command2, 2040, 6120, 1455, 375);
    Command1 = new QPushButton(tr("&Close window"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Twips::place(Command1, 3720, 6120, 1455, 375);
    Command3 = new QPushButton(tr("&Delete"), this);
    Command3->setObjectName(QStringLiteral("Command3"));
    Twips::place(Command3, 5400, 6120, 1335, 375);
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Twips::place(Label1, 120, 6120, 1815, 375);
    // Room for the count on a second line.
    Label1->setWordWrap(true);
    for (QWidget* control : std::initializer_list<QWidget*>{Command2, Command1, Command3})
        FixedLayout::fitText(control);

    List1->setAccessibleName(tr("Satellites in the database"));
    Text1->setAccessibleName(tr("Notes on the chosen satellite"));
    KeyboardAccess::closeOnEscape(this);

    setTabOrder(List1, Text1);
    setTabOrder(Text1, Command2);
    setTabOrder(Command2, Command1);
    setTabOrder(Command1, Command3);

    // This also fires on arrow keys and when the list is cleared.
    connect(List1, &QListWidget::itemSelectionChanged, this, &Form2::List1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form2::Command2_Click);
    connect(Command1, &QPushButton::clicked, this, &Form2::Command1_Click);
    connect(Command3, &QPushButton::clicked, this, &Form2::Command3_Click);
}

void Form2::load()
{
    QString whyNot;
    const bool read = editor_.load(&whyNot);
    // The list is refilled even when reading fails; the editor's names are then empty, so the list
    // empties.
    List1->clear();
    List1->addItems(editor_.names());
    // %n picks the plural form of the translation for the count.
    Label1->setText(tr("Files contained in list: %n", nullptr, List1->count()));
    FixedLayout::fitText(Label1);
    if (!read)
        report(tr("The list of names could not be read."), whyNot);
}

void Form2::List1_Click()
{
    // Emptying the list takes the selection away too; that is no choice of a name.
    const int row = selectedRow();
    if (row < 0)
        return;
    QString whyNot;
    const std::optional<QString> record = editor_.record(row, &whyNot);
    // On failure the box is emptied, so the old notes do not stand under the new name.
    TextBoxText::fill(Text1, record.value_or(QString()));
    if (!record) {
        report(tr("The notes on \"%1\" could not be read.").arg(List1->item(row)->text()), whyNot);
    }
}

void Form2::Command2_Click()
{
    // The entry is taken before load replaces the list, because its row may change.
    const DataEditor::Entry edited = editor_.entryAt(selectedRow());
    // With no selection, selectedRow gives -1 and update returns its message without writing.
    const WriteResult updated = editor_.update(selectedRow(), TextBoxText::textOf(Text1));
    if (!updated.ok())
        report(tr("The notes were not updated."), updated.message());
    // The list is reloaded after a failure too, so a later Update uses the index as it now stands.
    load();
    // The entry stays the one being edited, with the text as typed: a correction, or the same
    // Update after another program's change, is stored by the next Update.
    selectQuietly(editor_.rowOf(edited));
}

void Form2::Command3_Click()
{
    const DataEditor::Entry chosen = editor_.entryAt(selectedRow());
    const WriteResult deleted = editor_.remove(selectedRow());
    if (!deleted.ok())
        report(tr("The entry was not deleted."), deleted.message());
    load();
    // A deleted entry is gone from the reloaded list, so nothing is selected and its notes are
    // cleared.
    if (deleted.ok())
        Text1->clear();
    else
        selectQuietly(editor_.rowOf(chosen));
}

void Form2::selectQuietly(int row)
{
    if (row < 0)
        return;
    // Not a click on the name: the box keeps what it holds.
    const QSignalBlocker quiet(List1);
    // The blocker holds back itemSelectionChanged, so List1_Click does not refill the box.
    List1->setCurrentRow(row);
    List1->scrollToItem(List1->item(row));
}

void Form2::Command1_Click()
{
    close();
}

void Form2::closeEvent(QCloseEvent* event)
{
    // Clearing the list fires List1_Click, which returns because no row is selected.
    List1->clear();
    Text1->clear();
    // This drops the fingerprint, so writing needs a fresh load.
    editor_.clear();
    event->accept();
}

int Form2::selectedRow() const
{
    const QModelIndexList selected = List1->selectionModel()->selectedRows();
    return selected.isEmpty() ? -1 : selected.first().row();
}

void Form2::report(const QString& whatFailed, const QString& why)
{
    prompts_.inform(QString(), whatFailed + QStringLiteral("\n\n") + why);
}

} // namespace ostrel
