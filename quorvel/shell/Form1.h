#pragma once

#include "DownloadOutcome.h"
#include "EditorLauncher.h"
#include "ExtensionChoice.h"
#include "ScheduledRunner.h"
#include "StatusWindow.h"

#include <QMap>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

class DesktopAutostart;
class DownloadRun;
struct DownloadChoices;
class Form2;
class Form3;
class openwin;
class InformationPageView;
class LabelButton;
class SatelliteListPopulation;
class SatelliteSearch;
class SearchReturn;
class TleBreakdownCommand;
class TrayPresence;
class WebPageCommand;
class ClearFilesCommand;
class Form4;
class Form5;
class HtmlView;
class Scheduler;
class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPlainTextEdit;
class QPushButton;
struct QuorvelServices;

// quorvel's main window: the category files, the satellite list, the information page, the
// download target and the hidden pop-up menus.
class Form1 : public QWidget, public ScheduledRunner
{
    Q_OBJECT
public:
    static inline const QString Caption = QStringLiteral("Quorvel");

    explicit Form1(QuorvelServices& services, QWidget* parent = nullptr);
    ~Form1() override;

    // Download: starts fetching the selected category files into the target folder, reporting
    // in the status window, and returns at once. A call while a download is under way does
    // nothing.
    void Command1_Click();
    bool isDownloading() const override;
    // Exit: ends a download under way, unloads every window, deletes the page file and ends
    // the program.
    void Command3_Click();
    // Search: lists the lines of the satellite list files that hold the search box's text.
    void Command2_Click();
    // Starts the database editor.
    void run_Click();
    // Restore: brings the window back from the tray, maximised.
    void open_Click();
    // Shows the folder chooser; the scheduler's "Select" does the same.
    void Label6_Click();
    // The scheduler window while it is loaded, else null.
    Form4* scheduler() const;
    // The program's scheduled download, armed whether its window is loaded or not.
    Scheduler& downloadScheduler() const { return *scheduler_; }
    // At the program's start: arms the repeating schedule stored by an earlier run, or says
    // why it cannot be taken up.
    void resumeStoredSchedule();
    // Started with the desktop: loads the window and puts it straight into the tray.
    void startInTray();

    void runScheduled(const ScheduledChoices& choices, const QString& heading) override;
    void reportScheduled(const QString& line) override;

    QPushButton* Command1;
    QPushButton* Command3;
    QPushButton* Command4;
    QCheckBox* Check2;
    QLabel* Label5;
    QCheckBox* Check1;
    QLabel* Label4;
    QLabel* Label2;
    QLineEdit* Text3;
    LabelButton* Label6;
    QListWidget* List1;
    QListWidget* List2;
    HtmlView* wb1;
    QLabel* Label3;
    QPushButton* Command2;
    QLineEdit* Text2;
    QLabel* Label1;
    QPlainTextEdit* Text1;
    QPlainTextEdit* Text4;

    QMenu* menuMain;
    QAction* actOpen;
    QAction* actClose;
    QAction* actPreset;
    QMenu* menuUrl;
    QAction* actCDCHP;
    QAction* actCelestrak;
    QAction* actVarnel;
    QAction* actHalvory;
    QMenu* menuAddEx;
    QAction* actRun;
    QAction* actClear;
    QAction* actSplash;
    QAction* actDesktopStart;
    QMenu* menuHelp;
    QAction* actAbout;
    QAction* actReadme;
    QAction* actHistory;
    QMenu* menuDetailslist;
    QAction* actTLEShow;

    TrayPresence* tray() const { return tray_; }
    // The splash window, loaded afresh when it was unloaded.
    openwin* splash();

signals:
    // The program has unloaded its windows and should end.
    void programEnded();
    // A download run has come to its end; the next one may start.
    void downloadEnded();

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void createControls();
    void createMenus();
    void createReactions();
    // Names for the screen reader, access keys and the keyboard's ways to the menus.
    void createKeyboardAccess();
    Form3* form3();
    void ensureLoaded();
    void load();
    void desktopStart_Click(bool on);
    void escapePressed();
    void extensionBoxChanged(ExtensionChoice::Box box, bool checked);
    // Shows the scheduler, loading it afresh when it was unloaded.
    void showScheduler();
    // Loads the scheduler window, hidden, when it is not loaded.
    Form4* loadScheduler();
    using RunEnded = std::function<void(const DownloadOutcome&)>;
    // Starts a run unless one is under way; `ended` follows its last step.
    void startDownload(const DownloadChoices& choices, RunEnded ended);
    // Makes the satellite lists of the categories a run saved anew from the files it saved,
    // unless the configuration says the user keeps them by hand, and lists them again.
    void listsFollow(const QMap<int, QString>& savedFiles, bool unattended);

    QuorvelServices& services_;
    EditorLauncher editorLauncher_;
    StatusWindow statusWindow_;
    QPointer<DownloadRun> download_;
    std::unique_ptr<SatelliteListPopulation> listPopulation_;
    std::unique_ptr<InformationPageView> pageView_;
    std::unique_ptr<TleBreakdownCommand> breakdown_;
    std::unique_ptr<SatelliteSearch> search_;
    std::unique_ptr<SearchReturn> searchReturn_;
    QPointer<Form2> form2_;
    QPointer<Form3> form3_;
    QPointer<openwin> splash_;
    std::unique_ptr<WebPageCommand> webPages_;
    std::unique_ptr<ClearFilesCommand> clearFiles_;
    std::unique_ptr<DesktopAutostart> autostart_;
    TrayPresence* tray_ = nullptr;
    bool exiting_ = false;
    bool loaded_ = false;
    const QEvent* previewedEscape_ = nullptr;
    bool applyingExtensionRule_ = false;
    QPointer<Form5> form5_;
    QPointer<Form4> form4_;
    std::unique_ptr<Scheduler> scheduler_;
};
