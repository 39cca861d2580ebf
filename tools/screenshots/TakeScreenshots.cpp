// Shows each window of the four programs over sample data, as a user would see it, and saves
// a PNG of each: take_screenshots OUTPUT_FOLDER. Run on a real X server (tools/screenshots/run).
#include "Dialog.h"
#include "Downloads.h"
#include "EllReg.h"
#include "FakeServices.h"
#include "Form1.h"
#include "Form2.h"
#include "Form3.h"
#include "Form4.h"
#include "Form5.h"
#include "Form6.h"
#include "LocalHttpServer.h"
#include "QuorvelServices.h"
#include "ReferenceDatabase.h"
#include "SystemServices.h"
#include "UserLanguage.h"
#include "mervane/Form1.h"
#include "openwin.h"
#include "ostrel/Form1.h"
#include "ostrel/Form2.h"
#include "ostrel/OstrelServices.h"
#include "picker/Form1.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>

namespace {
QString output;

// Waits until the top-level window is placed and drawn, grabs it and writes OUTPUT/name.png. A
// failure at either step is printed to stderr and the run goes on, so one missing picture does not
// stop the others.
void save(QWidget* window, const char* name)
{
    // The picture is the window as the window manager shows it: placed, sized and drawn.
    if (!QTest::qWaitForWindowExposed(window->window()))
        std::fprintf(stderr, "%s was not shown\n", name);
    // Taking window() means a child widget passed in still gives a picture of its whole top-level
    // window.
    if (!window->window()->grab().save(output + QLatin1Char('/') + QLatin1String(name) + ".png"))
        std::fprintf(stderr, "could not save %s\n", name);
}

// Adds the given rows to the list's selection without clearing rows already selected.
void selectRows(QListWidget* list, std::initializer_list<int> rows)
{
    for (int row : rows)
        list->item(row)->setSelected(true);
}

// Returns the first row whose text begins with start. With no match it falls back to row 0, so the
// caller then selects the first row.
int rowOf(QListWidget* list, const QString& start)
{
    for (int row = 0; row < list->count(); ++row) {
        if (list->item(row)->text().startsWith(start))
            return row;
    }
    return 0;
}
} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // In the desktop's language, as the programs are: LANG=fr_FR.UTF-8 takes the French windows.
    UserLanguage::install(UserLanguage::translationsFolderOf(QStringLiteral(QUORVEL_PROGRAM_DIR)));
    // Exactly one argument, the output folder, is taken. Otherwise the program exits with code 2
    // before any window is shown.
    if (argc != 2) {
        std::fprintf(stderr, "usage: take_screenshots OUTPUT_FOLDER\n");
        return 2;
    }
    output = QString::fromLocal8Bit(argv[1]);
    // mkpath makes any missing parent folders and also succeeds when the folder already exists.
    QDir().mkpath(output);

    // A program folder with the installed lists and a few notes, a sky-chart folder with the
    // sample element files, and the sample files served on 127.0.0.1.
    QTemporaryDir temp;
    // Everything the programs read or write lives under this temporary folder, which is removed
    // when temp goes out of scope at the end of main.
    const QString program = temp.filePath(QStringLiteral("program"));
    const QString lists = program + QStringLiteral("/text files for tle");
    QDir().mkpath(lists);
    const QDir installed(QStringLiteral(QUORVEL_PROGRAM_DIR "/text files for tle"));
    for (const QString& name : installed.entryList(QDir::Files))
        QFile::copy(installed.filePath(name), lists + QLatin1Char('/') + name);
    // The notes are keyed by number and name, as in "25544 ISS (ZARYA)", which is the text the
    // clipboard holds below.
    ReferenceDatabase notes(program);
    notes.AppendRecord(QStringLiteral("25544 ISS (ZARYA)"),
                       QStringLiteral("The International Space Station.\r\nCrewed since "
                                      "November 2000; easily seen at dusk and dawn."));
    notes.AppendRecord(QStringLiteral("07530 OSCAR 7 (AO-7)"),
                       QStringLiteral("Launched 1974; came back to life in 2002."));
    const QString ciel = temp.filePath(QStringLiteral("ciel"));
    QDir().mkpath(ciel + QStringLiteral("/cat/satellites"));
    const QDir samples(QStringLiteral(QUORVEL_TEST_DATA "/tle"));
    // chopped(3) drops "txt" and "tle" is added, so a sample "a.txt" becomes "a.tle" in the
    // sky-chart folder.
    for (const QString& name : samples.entryList({QStringLiteral("*.txt")}, QDir::Files)) {
        QFile::copy(samples.filePath(name), ciel + QStringLiteral("/cat/satellites/") +
                                                name.chopped(3) + QStringLiteral("tle"));
    }
    // The site answers the stations in OMM CSV, as the catalogue site does today, with an
    // object of a six-digit number and one past what the TLE columns carry.
    const QString site = temp.filePath(QStringLiteral("site"));
    QDir().mkpath(site);
    for (const QString& name : samples.entryList({QStringLiteral("*.txt")}, QDir::Files))
        QFile::copy(samples.filePath(name), site + QLatin1Char('/') + name);
    QFile stations(site + QStringLiteral("/stations.txt"));
    // The copied sample stations.txt is removed so the file holds only the CSV written below.
    QFile::remove(stations.fileName());
    if (stations.open(QIODevice::WriteOnly)) {
        // Three stations, each with NORAD_CAT_ID in the twelfth column: 25544, 100112 and 400001.
        // The last row also leaves OBJECT_ID empty.
        stations.write(
            "OBJECT_NAME,OBJECT_ID,EPOCH,MEAN_MOTION,ECCENTRICITY,INCLINATION,RA_OF_ASC_NODE,"
            "ARG_OF_PERICENTER,MEAN_ANOMALY,EPHEMERIS_TYPE,CLASSIFICATION_TYPE,NORAD_CAT_ID,"
            "ELEMENT_SET_NO,REV_AT_EPOCH,BSTAR,MEAN_MOTION_DOT,MEAN_MOTION_DDOT\r\n"
            "ISS (ZARYA),1998-067A,2026-12-12T11:46:07.482144,15.49815375,.0003867,51.6342,"
            "185.1274,309.3702,50.6916,0,U,25544,999,48712,.00031213,.00017204,0\r\n"
            "CREW DRAGON 12,2026-142A,2026-12-12T10:02:51.093408,15.49801262,.0004021,51.6339,"
            "185.6002,301.5180,58.5440,0,U,100112,999,2214,.00029877,.00016630,0\r\n"
            "ANALYST OBJECT,,2026-12-12T06:15:00.000000,14.12000000,.0011000,98.2000,10.1000,"
            "20.2000,30.3000,0,U,400001,999,12,.0001,.00001,0\r\n");
        stations.close();
    }
    // Serves the site folder locally. Its address is what the category address below points at.
    LocalHttpServer server(site);
    server.listen();

    MemorySettingsStore settings;
    settings.setString(EllReg::SkyChartKey, EllReg::InstallDirValue, ciel);
    ScriptedPrompts prompts;
    ManualClock clock;
    // A fixed time, so the times shown in every picture are the same on each run.
    clock.current = QDateTime(QDate(2026, 12, 12), QTime(21, 30, 5));
    FakeClipboard clipboard;
    clipboard.value = QStringLiteral("25544 ISS (ZARYA)");
    RecordingLauncher launcher;
    // The system's services, but for what makes the pictures the same every time.
    SystemServices system(ProgramFolder(program), SystemServices::Windows::Shown);
    QuorvelServices& services = system.services();
    services.settings = &settings;
    services.prompts = &prompts;
    services.clock = &clock;
    services.clipboard = &clipboard;
    services.launcher = &launcher;
    // The data folder is the program folder, so the notes and lists made above are the ones found.
    services.dataFolder = services.programFolder;
    services.pageFile = temp.filePath(QStringLiteral("satoutput.html"));
    services.answerFolder = temp.filePath(QStringLiteral("answers"));
    services.ownSettingsFile.clear();
    // The download address goes to the local server. The {file} in it is left for the download
    // code to fill.
    services.config.categoryAddress = server.address() + QStringLiteral("/NORAD/elements/{file}");
    services.readConfig = nullptr;

    Downloads downloads(services);
    Form1 form1(services, downloads);
    openwin* splash = form1.splash();
    splash->showAtStart();
    save(splash, "splash");
    // After the splash is saved, its first button is clicked to go on to the main window, as a
    // user would.
    splash->Command1->click();

    // Rows 1 and 26 are chosen, so List1 must hold at least 27 rows.
    selectRows(form1.List1, {1, 26});
    form1.List2->item(rowOf(form1.List2, QStringLiteral("25544")))->setSelected(true);
    save(&form1, "main-window");

    form1.Text3->setText(ciel);
    // Starts the download into the sky-chart folder. qWaitFor polls the predicate while events are
    // processed, up to its default five seconds. It counts the download as done once a visible
    // Dialog's OK button is enabled.
    form1.Command1_Click();
    const bool downloaded = QTest::qWaitFor([] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (auto* dialog = qobject_cast<Dialog*>(window); dialog && dialog->isVisible())
                return dialog->OKButton->isEnabled();
        }
        return false;
    });
    if (!downloaded)
        std::fprintf(stderr, "the download did not end\n");
    // Every visible Dialog is saved under the same name, so if there were more than one, the last
    // would overwrite the others.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (qobject_cast<Dialog*>(window) && window->isVisible())
            save(window, "status-window");
    }

    // The lists follow the download, which lists them anew: a satellite of a six-digit number,
    // which the stations' answer brought, is chosen.
    form1.List2->item(rowOf(form1.List2, QStringLiteral("100112")))->setSelected(true);
    // Shows the breakdown of the selected satellite. Each Form6 found is saved and then closed so
    // it is not left open.
    form1.actTLEShow->trigger();
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (qobject_cast<Form6*>(window)) {
            save(window, "breakdown");
            window->close();
        }
    }

    form1.Text2->setText(QStringLiteral("oscar"));
    // Searches for "oscar". The results window is looked up as a child of form1 and hidden after
    // its picture.
    form1.Command2_Click();
    if (Form2* results = form1.findChild<Form2*>()) {
        save(results, "search-results");
        results->hide();
    }

    form1.Command4->click();
    // The chooser is opened from the scheduler while the scheduler is still shown, so both
    // pictures are taken in that order.
    if (Form4* scheduler = form1.scheduler()) {
        save(scheduler, "scheduler");
        form1.Label6_Click();
        if (Form5* chooser = form1.findChild<Form5*>()) {
            save(chooser, "folder-chooser");
            chooser->close();
        }
        scheduler->hide();
    }

    form1.actAbout->trigger();
    if (Form3* about = form1.findChild<Form3*>()) {
        save(about, "about");
        about->hide();
    }

    // The editor is given the same prompts, clipboard and program folder as the main program, so
    // it reads the same notes.
    ostrel::OstrelServices editorServices;
    editorServices.prompts = &prompts;
    editorServices.clipboard = &clipboard;
    editorServices.programFolder = ProgramFolder(program);
    ostrel::Form1 entry(editorServices);
    entry.start();
    save(&entry, "ostrel-entry");
    // Command2 opens the data editor, which entry.form2() then returns.
    entry.Command2_Click();
    if (ostrel::Form2* editor = entry.form2()) {
        save(editor, "ostrel-data-editor");
        editor->hide();
    }
    entry.hide();

    // The program folder is the only element folder the picker is given.
    picker::Form1 pick(picker::ElementFolders({program}), ProgramFolder(program), prompts);
    pick.show();
    save(&pick, "picker");
    pick.hide();
    // The last window is shown and saved. main then returns 0 even if some pictures could not be
    // saved.
    mervane::Form1 titles(ProgramFolder(program), prompts);
    titles.show();
    save(&titles, "mervane");
    return 0;
}
