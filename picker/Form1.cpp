#include "Form1.h"

#include "FixedLayout.h"
#include "PickRun.h"
#include "PromptService.h"
#include "Twips.h"

#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <algorithm>

namespace picker {

Form1::Form1(ElementFolders elementFolders, ProgramFolder folder, PromptService& prompts,
             QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint),
      elementFolders_(std::move(elementFolders)), folder_(std::move(folder)), prompts_(prompts)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(caption());
    FixedLayout::prepareWindow(this, palette().color(QPalette::Window), 1725, 825);
    // The window is narrow: it is widened where its title would not show whole.
    setFixedSize(std::max(width(), FixedLayout::titleWidth(this)), height());

    Command1 = new QPushButton(tr("Pick"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Twips::place(Command1, 240, 120, 1215, 495);

    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    Twips::place(List1, 480, 960, 1815, 2205);
    // The program's own work, never the user's: a window of its own that never opens, so it is
    // neither seen nor a stop of the Tab key, and assistive tools, which list a window's child
    // controls but no child windows, never announce it.
    List1->setWindowFlag(Qt::Window);
    List1->setFocusPolicy(Qt::NoFocus);

    connect(Command1, &QPushButton::clicked, this, &Form1::Command1_Click);
}

void Form1::Command1_Click()
{
    Command1->setEnabled(false);
    const CategoryRunReport report = PickRun(elementFolders_, folder_).run();
    // A run that picked every category from the program folder says nothing; one that skipped
    // some, or read files elsewhere, says what it made and from where.
    const QStringList written = report.writtenFiles();
    const QString message = report.message(
        written.isEmpty() ? tr("No pick file was written.")
                          : tr("Pick files written: %1.").arg(written.join(QStringLiteral(", "))));
    const QString own = QDir::cleanPath(folder_.path());
    const QStringList readFrom = report.foldersReadFrom();
    const bool readElsewhere = std::any_of(readFrom.cbegin(), readFrom.cend(),
                                           [&own](const QString& from) { return from != own; });
    if (report.failed() || !report.skippedFiles().isEmpty() || readElsewhere)
        prompts_.inform(QString(), message);
    if (report.failed()) {
        close();
        return;
    }
    Command1->setEnabled(true);
    // Disabled, the button gave the focus away: it comes back for the next run.
    Command1->setFocus();
}

} // namespace picker
