#pragma once

#include "DownloadChoices.h"
#include "EditorLauncher.h"

#include <QPointer>
#include <QWidget>
#include <memory>

class DesktopAutostart;
class Downloads;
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
// download target and the hidden pop-up menus. It starts downloads and shows the scheduler; the
// downloads themselves, and the schedule, are the program's and go on without it.
class Form1 : public QWidget
{
    Q_OBJECT
public:
    static inline const QString Caption = QStringLiteral("Quorvel");

    Form1(QuorvelServices& services, Downloads& downloads, QWidget* parent = nullptr);
    ~Form1() override;

    // Download: starts fetching the selected category files into the target folder, reporting
    // in the status window, and returns at once. A call while a download is under way does
    // nothing.
    void Command1_Click();
    // Exit: ends a download under way, unloads every window, deletes the page file and ends
    // the program.
    void Command3_Click();
    // Search: lists the lines of the satellite list files that hold the search box's text.
    void Command2_Click();
    // Starts the database editor.
    void run_Click();
    // Restore: brings the window back from the tray, maximised.
    void open_Click();
    // Shows the folder chooser for the download target box.
    void Label6_Click();
    // The scheduler window while it is loaded, else null.
    Form4* scheduler() const;
    // Started with the desktop: loads the window and puts it straight into the tray.
    void startInTray();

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
    void extensionBoxChanged(FileExtension box, bool checked);
    // Shows the scheduler, loading it afresh when it was unloaded.
    void showScheduler();
    // Loads the scheduler window, hidden, when it is not loaded.
    Form4* loadScheduler();
    // Shows the folder chooser; the folder chosen goes into `box`.
    void chooseFolderFor(QLineEdit* box);
    // A scheduled download's choices, shown as the run takes them; the extension rule is not
    // asked, since the schedule chose.
    void showScheduledChoices(const DownloadChoices& choices);

    QuorvelServices& services_;
    Downloads& downloads_;
    EditorLauncher editorLauncher_;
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
    // The box the folder chooser was last opened for.
    QPointer<QLineEdit> folderBox_;
    QPointer<Form4> form4_;
};
