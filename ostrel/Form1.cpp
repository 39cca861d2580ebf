#include "Form1.h"

#include "Clipboard.h"
#include "EditorPlacement.h"
#include "FixedLayout.h"
#include "Form2.h"
#include "KeyRepeats.h"
#include "PromptService.h"
#include "TextBoxText.h"
#include "Twips.h"

#include <QCloseEvent>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

namespace ostrel {

namespace {
bool isEnterWithModifier(const QKeyEvent& key)
{
    return (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) &&
           (key.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier));
}
} // namespace

Form1::Form1(OstrelServices& services, QWidget* parent)
    : QWidget(parent), services_(services), database_(services.programFolder.path())
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(caption());
    FixedLayout::prepareWindow(this, palette().color(QPalette::Window), 6000, 4995);

    Label1 = new QLabel(tr("Satellite &Name:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Twips::place(Label1, 120, 120, 1215, 255);
    txtTitle = new QLineEdit(this);
    txtTitle->setObjectName(QStringLiteral("txtTitle"));
    Twips::place(txtTitle, 1320, 120, 4575, 285);
    txtInfo = new QPlainTextEdit(this);
    txtInfo->setObjectName(QStringLiteral("txtInfo"));
    Twips::place(txtInfo, 120, 480, 5775, 3975);
    txtInfo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtInfo->setTabChangesFocus(true);
    Command3 = new QPushButton(tr("&Close"), this);
    Command3->setObjectName(QStringLiteral("Command3"));
    Twips::place(Command3, 600, 4560, 1455, 375);
    Command2 = new QPushButton(tr("&Test"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Twips::place(Command2, 2160, 4560, 1575, 375);
    Command1 = new QPushButton(tr("&AddInformation"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Twips::place(Command1, 3840, 4560, 1575, 375);

    // Names the box and moves the focus there on its access key; before the fitting, since a
    // caption without its control shows its "&".
    Label1->setBuddy(txtTitle);
    for (QWidget* control : std::initializer_list<QWidget*>{Label1, Command3, Command2, Command1})
        FixedLayout::fitText(control);

    txtInfo->setAccessibleName(tr("Notes on the satellite"));
    txtInfo->setAccessibleDescription(
        tr("Enter with Shift, Ctrl or Alt adds the notes to the database"));

    setTabOrder(txtTitle, txtInfo);
    setTabOrder(txtInfo, Command3);
    setTabOrder(Command3, Command2);
    setTabOrder(Command2, Command1);

    connect(Command1, &QPushButton::clicked, this, &Form1::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form1::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &Form1::Command3_Click);

    // Key preview: the window sees every key before the control that has the focus.
    installEventFilter(this);
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);
}

void Form1::start()
{
    const QString name = services_.clipboard->text();
    txtTitle->setText(name);
    showTemplate(name);
    show();
    raise();
    activateWindow();
    txtInfo->setFocus();
    txtInfo->moveCursor(QTextCursor::End);
    // Only once the window is up: another program may hold the database. Briefly, so that the
    // user can type meanwhile; Add waits its full time. A folder that cannot be written is
    // reported by the first Add.
    const WriteResult prepared =
        ReferenceDatabase(services_.programFolder.path(), DatabaseLock::BriefWait)
            .createMissingFiles();
    if (prepared.busy()) {
        services_.prompts->inform(QString(),
                                  tr("The reference database is in use by another program. The "
                                     "notes can be typed meanwhile and added once it is done."));
    }
}

void Form1::showTemplate(const QString& name)
{
    TextBoxText::fill(txtInfo, tr("Name: %1").arg(name) + QStringLiteral("\r\n") +
                                   tr("Catalog Number: ") + QStringLiteral("\r\n") +
                                   tr("Details about the satellite: "));
}

void Form1::Command1_Click()
{
    const QString name = txtTitle->text();
    const QString text = TextBoxText::textOf(txtInfo);
    if (database_.NameIsTaken(name)) {
        services_.prompts->inform(QString(), tr("Details for this satellite already exits in this "
                                                "database file"));
        return;
    }
    if (name.isEmpty() || text.isEmpty()) {
        services_.prompts->inform(tr("Data entry error"),
                                  tr("No name or information has been added please try again"));
        return;
    }
    const WriteResult added = database_.AppendRecord(name, text);
    if (!added.ok()) {
        services_.prompts->inform(QString(), tr("The notes were not added.\n\n") + added.message());
        return;
    }
    txtTitle->clear();
    showTemplate(QString());
    // Hidden, so that its list holds the new entry the next time it is shown.
    reloadedForm2();
}

void Form1::Command2_Click()
{
    Form2* editor = reloadedForm2();
    if (const QScreen* shownOn = screen()) {
        // An editor not shown yet has no frame: it gets one like this window's.
        const QSize editorFrame = editor->size().grownBy(FixedLayout::frameMargins(this));
        // What the user works with here stays in sight; the notes box may be covered in part.
        QList<QRect> controls;
        for (const QWidget* control :
             std::initializer_list<const QWidget*>{txtTitle, Command3, Command2, Command1})
            controls << QRect(control->mapToGlobal(QPoint(0, 0)), control->size());
        editor->move(EditorPlacement::beside(frameGeometry(), controls, editorFrame,
                                             shownOn->availableGeometry()));
    }
    editor->show();
    editor->raise();
    editor->activateWindow();
}

void Form1::Command3_Click()
{
    close();
}

Form2* Form1::reloadedForm2()
{
    if (!form2_)
        form2_ = new Form2(*services_.prompts, services_.programFolder.path(), this);
    form2_->close();
    form2_->load();
    return form2_;
}

void Form1::closeEvent(QCloseEvent* event)
{
    if (form2_)
        form2_->close();
    // Scratch file of the database's older readers.
    QFile::remove(services_.programFolder.file(QStringLiteral("tempfile.dat")));
    event->accept();
}

bool Form1::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto& key = static_cast<const QKeyEvent&>(*event);
        // A key held down acts once: the Escape that started this program from quorvel's list
        // may still be down when this window opens, and Enter's repeats would add the notes
        // again and again.
        if ((key.key() == Qt::Key_Escape || isEnterWithModifier(key)) && KeyRepeats::isRepeat(key))
            return true;
        if (key.key() == Qt::Key_Escape) {
            Command3_Click();
            return true;
        }
        if (watched == txtInfo && isEnterWithModifier(key)) {
            Command1_Click();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace ostrel
