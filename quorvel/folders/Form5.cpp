#include "Form5.h"

#include "DriveList.h"
#include "FixedLayout.h"
#include "FocusMark.h"
#include "FolderList.h"
#include "KeyboardAccess.h"
#include "LabelButton.h"
#include "PromptService.h"
#include "Subfolders.h"
#include "Twips.h"

#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QScreen>

namespace {
constexpr int NameBoxWidth = 1815;

LabelButton* labelButton(const QString& text, const char* name, QWidget* parent)
{
    auto* label = new LabelButton(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setAlignment(Qt::AlignCenter);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(palette);
    label->setAutoFillBackground(false);
    return label;
}

QLineEdit* nameBox(const char* name, QWidget* parent)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(QLatin1String(name));
    return box;
}
} // namespace

Form5::Form5(const QString& startFolder, PromptService& prompts, QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      startFolder_(startFolder), prompts_(prompts)
{
    setObjectName(QStringLiteral("Form5"));
    // The close box unloads: the next showing loads afresh from the active box.
    setAttribute(Qt::WA_DeleteOnClose);
    FixedLayout::setEmptyCaption(this);
    FixedLayout::prepareWindow(this, Qt::black, 3090, 4350);
    setFixedSize(size());

    Drive1 = new DriveList(this);
    Drive1->setObjectName(QStringLiteral("Drive1"));
    Twips::place(Drive1, 120, 120, 975, 315);
    Label1 = labelButton(tr("&Set Selection"), "Label1", this);
    Twips::place(Label1, 1200, 120, 1335, 255);
    Dir1 = new FolderList(this);
    Dir1->setObjectName(QStringLiteral("Dir1"));
    Twips::place(Dir1, 120, 480, 2895, 3015);
    Label2 = labelButton(tr("&Create Folder"), "Label2", this);
    Twips::place(Label2, 120, 3600, 1095, 255);
    Text1 = nameBox("Text1", this);
    // A hint, not a name to type over.
    Text1->setPlaceholderText(tr("Name of new folder"));
    // The name boxes reach to the folder list's right edge, so their hint reads whole.
    Twips::place(Text1, 1200, 3570, NameBoxWidth, 285);
    Label3 = labelButton(tr("&Delete Folder"), "Label3", this);
    Twips::place(Label3, 120, 3990, 975, 255);
    Text2 = nameBox("Text2", this);
    Text2->setText(tr("Name of new folder"));
    Twips::place(Text2, 1200, 3960, NameBoxWidth, 285);
    for (LabelButton* label : {Label1, Label2, Label3})
        FixedLayout::fitText(label);

    connect(Drive1, &DriveList::driveChosen, this, &Form5::Drive1_Change);
    connect(Dir1, &FolderList::pathChanged, Drive1, &DriveList::showDriveOf);
    connect(Label1, &LabelButton::clicked, this, &Form5::Label1_Click);
    connect(Label2, &LabelButton::clicked, this, &Form5::Label2_Click);
    connect(Label3, &LabelButton::clicked, this, &Form5::Label3_Click);
    // Enter in a name box does what the label beside it does.
    KeyboardAccess::pressOnEnter(Text1, Label2);
    KeyboardAccess::pressOnEnter(Text2, Label3);

    // Made in reading order, which is the Tab order.
    Drive1->setAccessibleName(tr("Drive"));
    Dir1->setAccessibleName(tr("Folders"));
    Dir1->setAccessibleDescription(
        tr("Enter opens the highlighted folder; Set Selection takes the open one"));
    Label1->setAccessibleDescription(
        tr("Makes the open folder the download target and closes this window"));
    Text1->setAccessibleName(tr("Name of the folder to create"));
    Text2->setAccessibleName(tr("Name of the folder to delete"));
    Label2->setAccessibleDescription(
        tr("Creates a folder of the name beside it in the open folder"));
    Label3->setAccessibleDescription(
        tr("Deletes the empty folder of the name beside it from the open folder"));
    // The caption shows empty; a screen reader names the window all the same.
    setAccessibleName(tr("Download target folder"));
    KeyboardAccess::closeOnEscape(this);
    FocusMark::showIn(this);

    // Before load the folder list shows the program's working folder.
    Dir1->setPath(QDir::currentPath());
}

void Form5::showEvent(QShowEvent* event)
{
    if (!loaded_) {
        loaded_ = true;
        load();
        // Centred on the screen the first time only; afterwards it stays where the user put it.
        if (QScreen* shownOn = screen())
            move(shownOn->availableGeometry().center() - rect().center());
    }
    QWidget::showEvent(event);
}

void Form5::load()
{
    // A text that is not an existing folder leaves the list where it was.
    Dir1->setPath(startFolder_);
}

void Form5::Drive1_Change(const QString& rootPath)
{
    Dir1->setPath(rootPath);
    // A volume that cannot be shown leaves the list where it was; the drive list follows it.
    Drive1->showDriveOf(Dir1->path());
}

void Form5::Label1_Click()
{
    emit folderChosen(Dir1->path());
    // Hidden, not unloaded: showing it again shows this folder without loading again.
    hide();
}

void Form5::Label2_Click()
{
    Subfolders::create(Dir1->path(), Text1->text());
    Dir1->refresh();
}

void Form5::Label3_Click()
{
    const Subfolders::Removal removal = Subfolders::remove(Dir1->path(), Text2->text());
    Dir1->refresh();
    // The list would show it still there with no word of why.
    if (removal == Subfolders::Removal::NotEmpty)
        prompts_.inform(
            QString(),
            tr("The folder %1 was not deleted, as it is not empty: only an empty folder can be "
               "deleted.")
                .arg(QDir::toNativeSeparators(Subfolders::pathOf(Dir1->path(), Text2->text()))));
}
