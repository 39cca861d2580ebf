#include "InfoTexts.h"

#include <QStringList>

namespace InfoTexts {

QString splashNote()
{
    return QStringLiteral(
               "Thank you for using Quorvel. The Quorvel project is always glad to hear how the "
               "program could serve you better: if something is missing, awkward or wrong, please "
               "e-mail your suggestions to %1. We are also drawing a map of the people who use "
               "Quorvel with the CDC sky-chart program. If you would like to be on it, tell us "
               "roughly where you observe from; the nearest town is plenty. Clear skies!")
        .arg(ContactAddress);
}

QString about()
{
    return QStringList{
        QStringLiteral("Quorvel V2.0"),
        QString(),
        QStringLiteral("The Quorvel project"),
        QString(),
        QStringLiteral("Any Queries or Suggestions Please Email Me: ") + ContactAddress,
        QString(),
        QStringLiteral("Current Version Released On: 12-05-02"),
    }
        .join(QLatin1Char('\r'));
}

QString history()
{
    return QStringList{
        QStringLiteral("History of Program:"),
        QString(),
        QStringLiteral("V2.0 Released on 26/12/03"),
        QStringLiteral("Complete remake, additional files added to those available for download, "
                       "search engine added, entire new satellite database"),
        QString(),
        QStringLiteral("V1.0 Released on 12/06/02"),
        QStringLiteral("First release of main program"),
    }
        .join(QStringLiteral("\r\n"));
}

QString readme()
{
    const QString rule(64, QLatin1Char('-'));
    const QStringList lines = {
        rule,
        QStringLiteral("Readme for Quorvel"),
        QStringLiteral("Version 2.0 26/12/03"),
        rule,
        QString(),
        QStringLiteral("What is Quorvel for?"),
        QStringLiteral(
            "Quorvel keeps the satellite element files of the sky-chart program CDC up to date, so "
            "that CDC's satellite calendar always works from current orbits. Element sets age "
            "quickly: after a few weeks the predicted places of low satellites drift noticeably, "
            "so the files are worth refreshing often. This version fetches 31 category files from "
            "the new Celestrak web site, which now sorts its satellites into that many groups, "
            "instead of the 11 files of the previous version, and one combined file from a second "
            "site."),
        QString(),
        QStringLiteral("How does it work?"),
        QStringLiteral(
            "Quorvel downloads the files you choose from the catalogue site and stores them in the "
            "folder you choose. Unless you pick another, that is CDC's own folder, which Quorvel "
            "finds by itself when CDC is installed, so CDC sees the new files the next time it "
            "reads them. A file downloaded again overwrites the older copy of the same name."),
        QString(),
        QStringLiteral("To use the program:"),
        QStringLiteral(
            "Select one or more files in the list on the left of the main window (hold down Ctrl "
            "or Shift to pick several) and press Download. A small window pops up, confirms each "
            "file as it arrives and tells you when all of the selected downloads are complete."),
        QStringLiteral(
            "Should the program or the connection crash part of the way through, simply start "
            "Quorvel again and download the files once more; nothing else needs doing."),
        QStringLiteral(
            "The element files live in the satellite subfolder of CDC's folder (cat/satellites), "
            "which is where CDC looks for them."),
        QString(),
        QStringLiteral("Extras:"),
        QStringLiteral(
            "Quorvel also keeps a database of information about satellites. Pick a file in the "
            "first list and then a satellite in the second list, and whatever the database holds "
            "on that satellite is shown in the browser beside them; select several satellites to "
            "see them all at once."),
        QStringLiteral(
            "At the bottom of the window is a search: type part of a satellite's name or its "
            "catalogue number and press Search. The results window lists every match; select the "
            "ones you want and press \"return to main window\", and Quorvel selects them in the "
            "main window for you."),
        QString(),
        QStringLiteral("Opening the database editor:"),
        QStringLiteral(
            "The database is edited with Ostrel, the editor that comes with Quorvel. Start it from "
            "its folder, which is Quorvel's own, or select a satellite in the second list and "
            "press the Escape key: the editor then opens with that satellite's name already "
            "filled in, ready for your notes."),
        QString(),
        QStringLiteral("Warning:"),
        QStringLiteral(
            "DO NOT CHANGE LOOKUP.DAT OR DATAFILE.DAT YOURSELF. ONE OF THEM HOLDS THE INFORMATION "
            "AND THE OTHER IS THE INDEX THAT FINDS IT. ONLY THE EDITOR KEEPS THE TWO IN STEP: A "
            "CHANGE MADE TO EITHER FILE BY HAND LEAVES THE DATABASE UNREADABLE."),
        QString(),
        QStringLiteral("Satellite information wanted:"),
        QStringLiteral(
            "The database is only as good as what goes into it. If you keep notes on satellites, "
            "or have data files of your own about them, please send them to the Quorvel project "
            "at %1 so that they can go into the database of the next release for everyone.")
            .arg(ContactAddress),
    };
    return lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

} // namespace InfoTexts
