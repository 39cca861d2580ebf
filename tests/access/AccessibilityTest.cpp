// Every window of the four programs as a screen reader sees it, through Qt's accessibility
// interface: a control that takes the focus has a name to be announced by, and a control that
// reacts to clicks is announced as one and can be reached with the Tab key.
#include "Dialog.h"
#include "Form1.h"
#include "Form2.h"
#include "Form3.h"
#include "Form4.h"
#include "Form5.h"
#include "Form6.h"
#include "QuorvelFixture.h"
#include "mervane/Form1.h"
#include "openwin.h"
#include "ostrel/Form1.h"
#include "ostrel/Form2.h"
#include "ostrel/OstrelServices.h"
#include "picker/Form1.h"

#include <QAccessible>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <functional>

namespace {
QString describe(const QWidget* control)
{
    const QString name = control->objectName();
    return QString::fromLatin1(control->metaObject()->className()) +
           (name.isEmpty() ? QString() : QStringLiteral(" ") + name);
}

// The hand that marks a text a click acts on.
bool showsClickableHand(const QWidget* control)
{
    return control->testAttribute(Qt::WA_SetCursor) &&
           control->cursor().shape() == Qt::PointingHandCursor;
}

// What assistive tools are told a click on it does: press it, or check or clear it.
bool offersClick(QAccessibleInterface* access)
{
    const QAccessibleActionInterface* actions = access->actionInterface();
    if (!actions)
        return false;
    const QStringList names = actions->actionNames();
    return names.contains(QAccessibleActionInterface::pressAction()) ||
           names.contains(QAccessibleActionInterface::toggleAction());
}

// One line for each control of the window a screen reader or keyboard user could not use.
QStringList accessFaultsOf(QWidget* window)
{
    QStringList faults;
    for (QWidget* control : window->findChildren<QWidget*>()) {
        // Hidden work fields are no one's to use; a control whose focus goes to another is
        // reached and named through that one.
        if (control->isWindow() || !control->isVisibleTo(window) || control->focusProxy())
            continue;
        QAccessibleInterface* access = QAccessible::queryAccessibleInterface(control);
        if (!access) {
            faults << describe(control) + QStringLiteral(" has no accessible interface");
            continue;
        }
        const bool tabStop = control->focusPolicy() & Qt::TabFocus;
        if (tabStop && access->text(QAccessible::Name).trimmed().isEmpty())
            faults << describe(control) + QStringLiteral(" takes the focus but has no name");
        if ((showsClickableHand(control) || offersClick(access)) && !tabStop)
            faults << describe(control) + QStringLiteral(" reacts to clicks but the Tab key "
                                                         "cannot reach it");
        // A text that acts on a click is announced as what it is, a button.
        if (showsClickableHand(control) && !offersClick(access))
            faults << describe(control) + QStringLiteral(" reacts to clicks but is announced "
                                                         "as something to read");
    }
    return faults;
}
} // namespace

class AccessibilityTest : public QuorvelFixture
{
};

TEST_F(AccessibilityTest, EveryControlOfEveryWindowHasANameAndTakesTheFocus)
{
    Form1 form1(services, downloads());
    form1.show();
    form1.Command4->click(); // loads the scheduler window
    ostrel::OstrelServices editorServices;
    editorServices.prompts = &prompts;
    editorServices.clipboard = &clipboard;
    editorServices.programFolder = services.programFolder;
    ostrel::Form1 entry(editorServices);
    entry.start();
    entry.Command2_Click();
    Form5 chooser{QString(), prompts};
    // Windows whose text is their content, as they show it.
    auto* breakdown = new Form6(&form1);
    breakdown->setText(QStringLiteral("ISS (ZARYA)\r\nCatalog Number: 25544"));
    auto* about = new Form3(&form1);
    about->showAbout();
    picker::Form1 pick(picker::ElementFolders({services.programFolder.path()}),
                       services.programFolder, prompts);
    mervane::Form1 titles(services.programFolder, prompts);

    const struct
    {
        const char* name;
        QWidget* window;
    } windows[] = {
        {"quorvel main window", &form1},
        {"splash", form1.splash()},
        {"status window", new Dialog(&form1)},
        {"scheduler", form1.scheduler()},
        {"search results", new Form2(&form1)},
        {"folder window", &chooser},
        {"breakdown", breakdown},
        {"About, Readme and History", about},
        {"Ostrel entry window", &entry},
        {"Ostrel data editor", entry.form2()},
        {"picker", &pick},
        {"mervane", &titles},
    };
    for (const auto& window : windows) {
        ASSERT_NE(window.window, nullptr) << window.name;
        const QStringList faults = accessFaultsOf(window.window);
        EXPECT_TRUE(faults.isEmpty()) << window.name << ":\n  " << qPrintable(faults.join("\n  "));
    }
}

namespace {
// Every object a screen reader finds below the window, walking its accessibility tree.
QList<QObject*> accessibleObjectsBelow(QWidget* window)
{
    QList<QObject*> found;
    QList<QAccessibleInterface*> toVisit{QAccessible::queryAccessibleInterface(window)};
    while (!toVisit.isEmpty()) {
        QAccessibleInterface* access = toVisit.takeLast();
        if (!access)
            continue;
        found << access->object();
        for (int i = 0; i < access->childCount(); ++i)
            toVisit << access->child(i);
    }
    return found;
}
} // namespace

// The tools' work lists are the programs' own: no screen reader hears of them.
TEST_F(AccessibilityTest, TheToolsWorkListsAreNotInTheTree)
{
    picker::Form1 pick(picker::ElementFolders({services.programFolder.path()}),
                       services.programFolder, prompts);
    mervane::Form1 titles(services.programFolder, prompts);
    for (QWidget* window : std::initializer_list<QWidget*>{&pick, &titles}) {
        window->show();
        const auto* workList = window->findChild<QWidget*>(QStringLiteral("List1"));
        ASSERT_NE(workList, nullptr) << qPrintable(describe(window));
        const QList<QObject*> objects = accessibleObjectsBelow(window);
        EXPECT_TRUE(objects.contains(window->findChild<QPushButton*>(QStringLiteral("Command1"))))
            << qPrintable(describe(window)) << ": the walk finds the window's buttons";
        for (const QObject* object : objects) {
            EXPECT_NE(object, workList) << qPrintable(describe(window));
            EXPECT_FALSE(workList->isAncestorOf(qobject_cast<const QWidget*>(object)))
                << qPrintable(describe(window));
        }
        EXPECT_FALSE(workList->isVisible());
    }
}
