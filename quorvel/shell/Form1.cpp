#include "Form1.h"

#include "CategoryCatalogue.h"
#include "ClearFilesCommand.h"
#include "DesktopAutostart.h"
#include "DownloadWording.h"
#include "Downloads.h"
#include "EllReg.h"
#include "ExtensionChoice.h"
#include "FixedLayout.h"
#include "FocusMark.h"
#include "Form2.h"
#include "Form3.h"
#include "Form4.h"
#include "Form5.h"
#include "HtmlView.h"
#include "InformationPage.h"
#include "InformationPageView.h"
#include "KeyRepeats.h"
#include "KeyboardAccess.h"
#include "LabelButton.h"
#include "ProgramIcon.h"
#include "PromptService.h"
#include "QuorvelServices.h"
#include "SatelliteListPopulation.h"
#include "SatelliteSearch.h"
#include "SearchReturn.h"
#include "TargetFolder.h"
#include "TleBreakdownCommand.h"
#include "TrayPresence.h"
#include "Twips.h"
#include "WebPageCommand.h"
#include "WrappingPushButton.h"
#include "openwin.h"

#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScreen>
#include <QShortcut>
#include <QTimer>

namespace {
template <typename Control>
Control* named(Control* control, const char* name)
{
    control->setObjectName(QLatin1String(name));
    return control;
}

QAction* addNamedAction(QMenu* menu, const char* name, const QString& caption)
{
    QAction* action = menu->addAction(caption);
    action->setObjectName(QLatin1String(name));
    return action;
}

QMenu* namedMenu(QWidget* parent, const char* name, const QString& caption)
{
    auto* menu = new QMenu(caption, parent);
    menu->setObjectName(QLatin1String(name));
    return menu;
}

void colour(QWidget* widget, const QColor& text, const QColor& background)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::Base, background);
    palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::Button, background);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}
} // namespace

Form1::Form1(QuorvelServices& services, Downloads& downloads, QWidget* parent)
    : QWidget(parent), services_(services), downloads_(downloads), editorLauncher_(services)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(Caption);
    setWindowIcon(programIcon());
    FixedLayout::prepareWindow(this, palette().color(QPalette::ButtonText), 14625, 10530);
    // Centred for whenever it is not maximised.
    if (const QScreen* shownOn = screen())
        move(shownOn->availableGeometry().center() - rect().center());
    createControls();
    createMenus();
    createReactions();
    createKeyboardAccess();
}

Form1::~Form1()
{
    // The splash has no parent, so that it shows while this window is hidden: it is this
    // window's all the same.
    delete splash_;
}

void Form1::createControls()
{
    const QColor lightGrey(192, 192, 192);
    const QColor darkGrey(64, 64, 64);

    Command1 = named(new QPushButton(tr("&Download"), this), "Command1");
    Twips::place(Command1, 240, 120, 975, 375);
    Command3 = named(new QPushButton(tr("&Exit Program"), this), "Command3");
    Twips::place(Command3, 1320, 120, 1095, 375);
    Command4 = named(new QPushButton(tr("Open &Timer Setup"), this), "Command4");
    Twips::place(Command4, 2520, 120, 1455, 375);
    for (QPushButton* button : {Command1, Command3, Command4}) {
        colour(button, Qt::black, lightGrey);
        // The row of buttons and check boxes leaves no room to grow: a caption wider than its
        // button in the fonts here is set smaller instead.
        FixedLayout::fitText(button);
    }

    Check2 = named(new QCheckBox(this), "Check2");
    Twips::place(Check2, 4080, 120, 195, 200);
    Check2->setChecked(true);
    Label5 = named(new QLabel(tr(".t&le Format"), this), "Label5");
    Twips::place(Label5, 4440, 120, 735, 255);
    Check1 = named(new QCheckBox(this), "Check1");
    Twips::place(Check1, 5040, 360, 195, 200);
    for (QCheckBox* box : {Check1, Check2})
        colour(box, Qt::white, darkGrey);
    Label4 = named(new QLabel(tr(".t&xt Format"), this), "Label4");
    Twips::place(Label4, 5400, 360, 855, 255);
    Label2 = named(new QLabel(tr("Download ta&rget:"), this), "Label2");
    Twips::place(Label2, 6480, 240, 1335, 255);
    Text3 = named(new QLineEdit(this), "Text3");
    Twips::place(Text3, 7800, 210, 4935, 285);
    Label6 = named(new LabelButton(tr("Click to &Select"), this), "Label6");
    Twips::place(Label6, 12840, 120, 735, 375);
    Label6->setWordWrap(true);

    List1 = named(new QListWidget(this), "List1");
    Twips::place(List1, 480, 600, 1455, 6300);
    List1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    colour(List1, QColor(255, 255, 128), QColor(0, 0, 64));
    List2 = named(new QListWidget(this), "List2");
    Twips::place(List2, 2040, 600, 4095, 9225);
    List2->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // One line of one font each: the list is laid out without measuring its 90,000 entries.
    List2->setUniformItemSizes(true);
    colour(List2, QColor(0, 255, 255), QColor(64, 0, 64));
    wb1 = named(new HtmlView(this), "wb1");
    Twips::place(wb1, 6240, 600, 8535, 8895);
    Label3 = named(new QLabel(this), "Label3");
    Twips::place(Label3, 240, 7200, 1455, 1215);
    Label3->setWordWrap(true);
    Label3->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Command2 =
        named(new WrappingPushButton(tr("Search for specific satellite &code or name"), this),
              "Command2");
    Twips::place(Command2, 480, 9960, 2655, 495);
    colour(Command2, Qt::black, lightGrey);
    Text2 = named(new QLineEdit(this), "Text2");
    Twips::place(Text2, 3240, 9960, 1935, 375);
    Label1 = named(new QLabel(this), "Label1");
    Twips::place(Label1, 9240, 9720, 3135, 375);

    // Work fields of the decoder and the breakdown; never shown.
    Text1 = named(new QPlainTextEdit(this), "Text1");
    Text1->hide();
    Text4 = named(new QPlainTextEdit(this), "Text4");
    Text4->hide();

    // The captions beside the check boxes and the target box name them, and their access keys
    // move the focus there. Before the sizes below: a caption without its control shows "&".
    Label5->setBuddy(Check2);
    Label4->setBuddy(Check1);
    Label2->setBuddy(Text3);
    for (QLabel* label : {Label5, Label4, Label2, Label3, Label1}) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, Qt::white);
        label->setPalette(palette);
        label->setAutoFillBackground(false);
        // Fonts here run wider than the ones the layout was drawn for: a one-line caption
        // grows to the right rather than lose its end, a wrapped one downwards.
        if (!label->wordWrap() && label->sizeHint().width() > label->width())
            label->resize(label->sizeHint().width(), label->height());
        if (label->wordWrap() && label->heightForWidth(label->width()) > label->height())
            label->resize(label->width(), label->heightForWidth(label->width()));
    }
    QPalette white = Label6->palette();
    white.setColor(QPalette::WindowText, Qt::white);
    Label6->setPalette(white);
    if (Label6->heightForWidth(Label6->width()) > Label6->height())
        Label6->resize(Label6->width(), Label6->heightForWidth(Label6->width()));
    // The target caption ends where its box begins, so it grows to the left instead.
    Label2->move(qMin(Label2->x(), Text3->x() - Label2->width()), Label2->y());

    connect(Command1, &QPushButton::clicked, this, &Form1::Command1_Click);
    connect(Command3, &QPushButton::clicked, this, &Form1::Command3_Click);
    // toggled, not clicked: a change made by code counts as a click.
    connect(Check1, &QCheckBox::toggled, this,
            [this](bool checked) { extensionBoxChanged(FileExtension::Txt, checked); });
    connect(Check2, &QCheckBox::toggled, this,
            [this](bool checked) { extensionBoxChanged(FileExtension::Tle, checked); });
    connect(Label6, &LabelButton::clicked, this, &Form1::Label6_Click);

    // Key preview: the window sees every key before the control that has the focus.
    installEventFilter(this);
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);
}

void Form1::createKeyboardAccess()
{
    List1->setAccessibleName(tr("Categories to download"));
    List1->setAccessibleDescription(
        tr("The category files a download fetches; their satellites are listed"));
    List2->setAccessibleName(tr("Satellites in the chosen categories"));
    List2->setAccessibleDescription(
        tr("Escape opens the notes editor on the selected satellites; the Menu key "
           "shows the TLE breakdown"));
    wb1->setAccessibleName(tr("Information page"));
    wb1->setAccessibleDescription(tr("The notes on the selected satellites"));
    Text2->setAccessibleName(tr("Search text"));
    Text2->setAccessibleDescription(tr("A satellite code or name; Enter searches, Escape clears"));
    Label6->setAccessibleDescription(tr("Opens the folder window to choose the download target"));
    setAccessibleDescription(
        tr("The Menu key or F1 opens the Help menu with About, Readme and History"));

    KeyboardAccess::shiftF10OpensMenus(this);
    // The Help menu, which the mouse finds on the window's background.
    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(help, &QShortcut::activated, this, [this] {
        menuHelp->popup(KeyboardAccess::menuPlace(focusWidget() ? focusWidget() : this));
    });
    FocusMark::showIn(this);
}

void Form1::createMenus()
{
    menuMain = namedMenu(this, "main", tr("menu"));
    actOpen = addNamedAction(menuMain, "open", tr("Restore"));
    actClose = addNamedAction(menuMain, "close", tr("Close"));
    actPreset = addNamedAction(menuMain, "Preset", tr("Preset Download Time"));
    menuMain->addSeparator()->setObjectName(QStringLiteral("blank"));
    menuUrl = namedMenu(menuMain, "url", tr("URL's"));
    menuMain->addMenu(menuUrl);
    actCDCHP = addNamedAction(menuUrl, "CDCHP", tr("CDC Homepage"));
    actCelestrak = addNamedAction(menuUrl, "Celestrak", QStringLiteral("Celestrak"));
    actVarnel = addNamedAction(menuUrl, "Varnel", QStringLiteral("Varnel"));
    actHalvory = addNamedAction(menuUrl, "Halvory", tr("Online Sat Info"));
    menuAddEx = namedMenu(menuMain, "AddEx", tr("Addon Extras"));
    menuMain->addMenu(menuAddEx);
    actRun = addNamedAction(menuAddEx, "run", tr("Open editing package"));
    actClear = addNamedAction(menuAddEx, "clear", tr("Clear files"));
    actSplash = addNamedAction(menuMain, "splash", tr("Show Splash Screen"));
    actDesktopStart = addNamedAction(menuMain, "desktopStart", tr("Start with the desktop"));
    actDesktopStart->setCheckable(true);

    menuHelp = namedMenu(this, "Help", tr("Help"));
    actAbout = addNamedAction(menuHelp, "About", tr("About"));
    actReadme = addNamedAction(menuHelp, "Readme", tr("Readme"));
    actHistory = addNamedAction(menuHelp, "History", tr("History"));

    menuDetailslist = namedMenu(this, "Detailslist", tr("Detailslist"));
    actTLEShow = addNamedAction(menuDetailslist, "TLEShow", tr("Show TLE Breakdown"));

    connect(actOpen, &QAction::triggered, this, &Form1::open_Click);
    connect(actClose, &QAction::triggered, this, &Form1::Command3_Click);
    connect(actRun, &QAction::triggered, this, &Form1::run_Click);
}

void Form1::createReactions()
{
    listPopulation_ = std::make_unique<SatelliteListPopulation>(
        this, List1, List2, Label3, wb1, services_.pageFile,
        services_.dataFolder.file(CategoryCatalogue::ListFolder));
    pageView_ = std::make_unique<InformationPageView>(List2, wb1, Label1, services_.pageFile,
                                                      services_.dataFolder.path());
    breakdown_ = std::make_unique<TleBreakdownCommand>(List1, List2, *services_.settings,
                                                       *services_.prompts, *services_.clock);

    search_ = std::make_unique<SatelliteSearch>(
        services_.dataFolder.file(CategoryCatalogue::ListFolder), *services_.prompts, [this] {
            if (!form2_) {
                form2_ = new Form2(this);
                connect(form2_, &Form2::returnRequested, this,
                        [this](const QList<SearchHit>& hits) { searchReturn_->run(hits); });
            }
            return form2_.data();
        });
    searchReturn_ = std::make_unique<SearchReturn>(
        List1, List2, [this] { listPopulation_->run(); }, [this] { pageView_->run(); });

    webPages_ =
        std::make_unique<WebPageCommand>(services_.config, *services_.launcher, *services_.prompts);
    clearFiles_ =
        std::make_unique<ClearFilesCommand>(services_.dataFolder.path(), *services_.prompts);
    tray_ = new TrayPresence(this, menuMain, [this] { open_Click(); });
    DownloadSession& session = downloads_.session();
    connect(&session, &DownloadSession::started, this,
            [this](const DownloadChoices& choices, DownloadStarter starter) {
                if (starter == DownloadStarter::Schedule)
                    showScheduledChoices(choices);
            });
    connect(&session, &DownloadSession::folderTextReplaced, Text3, &QLineEdit::setText);
    connect(&session, &DownloadSession::listsRewritten, this, [this](const QList<int>& rows) {
        // The open list shows its categories' lists as they are now.
        for (const int row : rows) {
            const QListWidgetItem* category = List1->item(row);
            if (category && category->isSelected()) {
                listPopulation_->run();
                return;
            }
        }
    });
    Scheduler& scheduler = downloads_.scheduler();
    connect(&scheduler, &Scheduler::changed, this,
            [this, &scheduler] { tray_->setStatus(scheduler.waitingText()); });
    tray_->setStatus(scheduler.waitingText());
    // A scheduled run's progress shows in the icon's tip, where no one may see its window.
    connect(&session, &DownloadSession::progressed, this,
            [this](const DownloadProgress& progress, DownloadStarter starter) {
                if (starter == DownloadStarter::Schedule)
                    tray_->setStatus(progress.tipLine());
            });
    connect(&session, &DownloadSession::ended, this,
            [this, &scheduler](const DownloadOutcome& outcome, DownloadStarter starter) {
                if (starter != DownloadStarter::Schedule)
                    return;
                tray_->setStatus(scheduler.waitingText());
                // No one may have seen a scheduled run: the tray says how it went.
                if (!isVisible())
                    tray_->notify(DownloadWording(services_.config.userFile).summary(outcome));
            });
    connect(tray_, &TrayPresence::minimisedWithoutTray, this, [this] {
        services_.prompts->inform(
            QString(), QCoreApplication::translate("TrayPresence", TrayPresence::NoTrayText));
    });
    using Page = WebPageCommand::Page;
    for (const auto& [action, page] :
         {std::pair{actCDCHP, Page::SkyChartHome}, std::pair{actCelestrak, Page::CatalogueHome},
          std::pair{actVarnel, Page::PersonalTlePage}, std::pair{actHalvory, Page::OnlineSatInfo}})
        connect(action, &QAction::triggered, this, [this, page = page] { webPages_->open(page); });
    connect(actClear, &QAction::triggered, this, [this] { clearFiles_->run(); });
    connect(actSplash, &QAction::triggered, this, [this] { splash()->showFromMenu(); });
    autostart_ =
        std::make_unique<DesktopAutostart>(services_.programFolder.file(QStringLiteral("quorvel")));
    // The entry may be added or removed outside the program: the mark follows the file.
    connect(menuMain, &QMenu::aboutToShow, this,
            [this] { actDesktopStart->setChecked(autostart_->isOn()); });
    connect(actDesktopStart, &QAction::triggered, this, &Form1::desktopStart_Click);
    connect(actAbout, &QAction::triggered, this, [this] { form3()->showAbout(); });
    connect(actHistory, &QAction::triggered, this, [this] { form3()->showHistory(); });
    connect(actReadme, &QAction::triggered, this, [this] { form3()->showReadme(); });

    // Every change of a selection, the user's or made by code, runs the reaction.
    connect(List1, &QListWidget::itemSelectionChanged, this, [this] { listPopulation_->run(); });
    connect(List2, &QListWidget::itemSelectionChanged, this, [this] { pageView_->run(); });
    connect(actTLEShow, &QAction::triggered, this, [this] { breakdown_->run(); });
    List2->viewport()->installEventFilter(this);
    connect(Command2, &QPushButton::clicked, this, &Form1::Command2_Click);
    // Enter in the search box searches too, once for each press.
    KeyboardAccess::pressOnEnter(Text2, Command2);
    connect(Command4, &QPushButton::clicked, this, &Form1::showScheduler);
    connect(actPreset, &QAction::triggered, this, &Form1::showScheduler);
}

void Form1::showEvent(QShowEvent* event)
{
    ensureLoaded();
    QWidget::showEvent(event);
}

void Form1::ensureLoaded()
{
    if (!loaded_) {
        loaded_ = true;
        load();
    }
}

void Form1::startInTray()
{
    ensureLoaded();
    tray_->startInTray();
}

void Form1::desktopStart_Click(bool on)
{
    if (!autostart_->set(on))
        services_.prompts->inform(QString(),
                                  on ? tr("quorvel could not write its autostart entry %1.")
                                           .arg(DesktopAutostart::entryPath())
                                     : tr("quorvel could not remove its autostart entry %1.")
                                           .arg(DesktopAutostart::entryPath()));
    actDesktopStart->setChecked(autostart_->isOn());
}

void Form1::load()
{
    const QStringList names = CategoryCatalogue::textFileNames();
    const QString installFolder = EllReg::ReadInstallFolder(*services_.settings);
    // A page that cannot be written leaves the view empty; start-up goes on.
    InformationPage::writeBlank(services_.pageFile);
    wb1->showFile(services_.pageFile);
    List1->addItems(names);
    Text3->setText(TargetFolder::shownAtStartup(installFolder));
}

void Form1::Command1_Click()
{
    DownloadChoices choices;
    for (int row = 0; row < List1->count(); ++row)
        choices.selected << List1->item(row)->isSelected();
    choices.folder = Text3->text();
    choices.extension = Check1->isChecked() ? FileExtension::Txt : FileExtension::Tle;
    downloads_.session().start(choices, DownloadStarter::Person);
}

void Form1::showScheduledChoices(const DownloadChoices& choices)
{
    {
        const QScopedValueRollback<bool> applying(applyingExtensionRule_, true);
        Check1->setChecked(choices.extension == FileExtension::Txt);
        Check2->setChecked(choices.extension == FileExtension::Tle);
    }
    List1->clearSelection();
    for (int row = 0; row < choices.selected.size() && row < List1->count(); ++row) {
        if (choices.selected[row])
            List1->item(row)->setSelected(true);
    }
    Text3->setText(choices.folder);
}

void Form1::Command3_Click()
{
    // The fetch in flight is abandoned; its file stays as it was.
    downloads_.session().abandon();
    exiting_ = true;
    tray_->removeIcon();
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window != this)
            window->close();
    }
    close();
    QFile::remove(services_.pageFile);
    emit programEnded();
}

void Form1::Command2_Click()
{
    search_->run(Text2->text());
}

openwin* Form1::splash()
{
    if (!splash_) {
        // Without a parent: it shows while the main window is hidden or in the tray.
        splash_ = new openwin;
        connect(splash_, &openwin::continueRequested, this, [this] {
            // A main window already open is left as it was.
            if (!isVisible())
                open_Click();
        });
    }
    return splash_;
}

Form3* Form1::form3()
{
    if (!form3_)
        form3_ = new Form3(this);
    return form3_;
}

void Form1::open_Click()
{
    tray_->removeIcon();
    showMaximized();
    raise();
    activateWindow();
}

void Form1::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::WindowStateChange && isMinimized())
        tray_->windowMinimised();
    QWidget::changeEvent(event);
}

void Form1::closeEvent(QCloseEvent* event)
{
    // Only Exit ends the program; the close box sends it to the tray.
    if (!exiting_) {
        event->ignore();
        tray_->windowClosedByUser();
        return;
    }
    QWidget::closeEvent(event);
}

void Form1::run_Click()
{
    editorLauncher_.run();
}

void Form1::extensionBoxChanged(FileExtension box, bool checked)
{
    // Setting the boxes below toggles them again; those changes are the rule's own result.
    if (applyingExtensionRule_)
        return;
    const QScopedValueRollback<bool> applying(applyingExtensionRule_, true);
    const FileExtension chosen = ExtensionChoice::chosenAfter(box, checked, *services_.prompts);
    Check1->setChecked(chosen == FileExtension::Txt);
    Check2->setChecked(chosen == FileExtension::Tle);
}

void Form1::Label6_Click()
{
    chooseFolderFor(Text3);
}

void Form1::chooseFolderFor(QLineEdit* box)
{
    folderBox_ = box;
    if (!form5_) {
        form5_ = new Form5(box->text(), *services_.prompts, this);
        connect(form5_, &Form5::folderChosen, this, [this](const QString& folder) {
            if (folderBox_)
                folderBox_->setText(folder);
        });
    }
    form5_->show();
    form5_->raise();
    form5_->activateWindow();
}

Form4* Form1::loadScheduler()
{
    if (!form4_) {
        form4_ = new Form4(services_, downloads_.scheduler(), Text3->text(), this);
        connect(form4_, &Form4::returnedToMainWindow, Text3, &QLineEdit::setText);
        connect(form4_, &Form4::folderChooserRequested, this,
                [this] { chooseFolderFor(form4_->Text3); });
    }
    return form4_;
}

void Form1::showScheduler()
{
    loadScheduler();
    form4_->show();
    form4_->raise();
    form4_->activateWindow();
}

Form4* Form1::scheduler() const
{
    return form4_;
}

void Form1::escapePressed()
{
    QStringList selected;
    for (int i = 0; i < List2->count(); ++i) {
        if (List2->item(i)->isSelected())
            selected << List2->item(i)->text();
    }
    editorLauncher_.copyAndRun(selected);
}

bool Form1::eventFilter(QObject* watched, QEvent* event)
{
    // The right button opens the satellite list's menu and leaves its selection alone.
    if (watched == List2->viewport() &&
        (event->type() == QEvent::MouseButtonPress ||
         event->type() == QEvent::MouseButtonDblClick ||
         event->type() == QEvent::MouseButtonRelease) &&
        static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
        if (event->type() == QEvent::MouseButtonRelease)
            menuDetailslist->popup(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
        return true;
    }
    // The Menu key and Shift+F10 in the satellite list open its menu, at its current entry.
    if (watched == List2 && event->type() == QEvent::ContextMenu &&
        static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Keyboard) {
        menuDetailslist->popup(KeyboardAccess::menuPlace(List2));
        return true;
    }
    // Key preview. A key a control ignores travels on to its parents as the same event, so
    // each Escape is handled once however far it travels; and once for each press, since a
    // held Escape's repeats would start the editor again and again.
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape &&
        !KeyRepeats::isRepeat(*static_cast<QKeyEvent*>(event)) && event != previewedEscape_) {
        previewedEscape_ = event;
        QTimer::singleShot(0, this, [this] { previewedEscape_ = nullptr; });
        // In the search box Escape clears the text, as in most programs' search boxes.
        if (watched == Text2) {
            Text2->clear();
            return true;
        }
        escapePressed();
    }
    // The key still reaches the control that has the focus.
    return QWidget::eventFilter(watched, event);
}

void Form1::contextMenuEvent(QContextMenuEvent* event)
{
    // The Menu key or Shift+F10 on a control without a menu of its own: the Help menu, as the
    // right button on the background. The mouse's own way is the release below.
    if (event->reason() == QContextMenuEvent::Keyboard) {
        menuHelp->popup(KeyboardAccess::menuPlace(focusWidget() ? focusWidget() : this));
        event->accept();
        return;
    }
    QWidget::contextMenuEvent(event);
}

void Form1::mouseReleaseEvent(QMouseEvent* event)
{
    // The window's own background only: controls pass releases they ignore on to the window.
    if (event->button() == Qt::RightButton && !childAt(event->position().toPoint()))
        menuHelp->popup(event->globalPosition().toPoint());
    QWidget::mouseReleaseEvent(event);
}
