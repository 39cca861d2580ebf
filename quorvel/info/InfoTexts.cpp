/*
 * Builds the program's information texts on demand, passing each line through
 * QCoreApplication::translate under the "InfoTexts" context so that a loaded translation replaces
 * it. The contact address is filled into %1 after translation, so a translation must keep that
 * placeholder. Texts of several lines are built as lists joined with line breaks; Form3 turns CR
 * LF and a lone CR alike into newlines before showing them.
 */
#include "InfoTexts.h"

#include <QCoreApplication>
#include <QStringList>

namespace InfoTexts {

// A single paragraph with no line breaks; the splash window's word-wrapping label breaks it to
// fit.
QString splashNote()
{
    // The source text is the translation key: changing any word of it leaves existing translations
    // unmatched, and the English text shows until they are updated.
    return QCoreApplication::translate(
               "InfoTexts",
               "Thank you for using Quorvel. The Quorvel project is always glad to hear how the "
               "program could serve you better: if something is missing, awkward or wrong, please "
               "e-mail your suggestions to %1. We are also drawing a map of the people who use "
               "Quorvel with the CDC sky-chart program. If you would like to be on it, tell us "
               "roughly where you observe from; the nearest town is plenty. Clear skies!")
        .arg(ContactAddress);
}

// Seven entries: the name and version, the project, the contact line and the release line, with a
// blank entry between each pair.
QString about()
{
    // Blank entries become empty lines. The first line comes from QStringLiteral rather than
    // translate, so it reads the same in every language. The lone carriage returns it is joined
    // with become line breaks in Form3, as CR LF does.
    return QStringList{
        QStringLiteral("Quorvel V2.0"),
        QString(),
        QCoreApplication::translate("InfoTexts", "The Quorvel project"),
        QString(),
        QCoreApplication::translate("InfoTexts", "Any Queries or Suggestions Please Email Me: %1")
            .arg(ContactAddress),
        QString(),
        QCoreApplication::translate("InfoTexts", "Current Version Released On: 12-05-02"),
    }
        .join(QLatin1Char('\r'));
}

// Newest release first.
QString history()
{
    // Each release is a heading line followed by a description line, and a blank entry separates
    // releases.
    return QStringList{
        QCoreApplication::translate("InfoTexts", "History of Program:"),
        QString(),
        QCoreApplication::translate("InfoTexts", "V2.0 Released on 26/12/03"),
        QCoreApplication::translate(
            "InfoTexts", "Complete remake, additional files added to those available for download, "
                         "search engine added, entire new satellite database"),
        QString(),
        QCoreApplication::translate("InfoTexts", "V1.0 Released on 12/06/02"),
        QCoreApplication::translate("InfoTexts", "First release of main program"),
    }
        .join(QStringLiteral("\r\n"));
}

// Form3 calls this once, when it creates its hidden text box, and showReadme reads the text back
// from that box.
QString readme()
{
    // The rule goes above and below the two header lines.
    const QString rule(64, QLatin1Char('-'));
    // Each section is a heading followed by one or more paragraphs, and a blank entry comes before
    // each heading. Each paragraph is a single entry that Form3's word-wrapping label breaks to
    // fit.
    const QStringList lines = {
        rule,
        QCoreApplication::translate("InfoTexts", "Readme for Quorvel"),
        QCoreApplication::translate("InfoTexts", "Version 2.0 26/12/03"),
        rule,
        QString(),
        QCoreApplication::translate("InfoTexts", "What is Quorvel for?"),
        QCoreApplication::translate(
            "InfoTexts",
            "Quorvel keeps the satellite element files of the sky-chart program CDC up to date, so "
            "that CDC's satellite calendar always works from current orbits. Element sets age "
            "quickly: after a few weeks the predicted places of low satellites drift noticeably, "
            "so the files are worth refreshing often. This version fetches 31 category files from "
            "the new Celestrak web site, which now sorts its satellites into that many groups, "
            "instead of the 11 files of the previous version, and one combined file from a second "
            "site."),
        QString(),
        QCoreApplication::translate("InfoTexts", "How does it work?"),
        QCoreApplication::translate(
            "InfoTexts",
            "Quorvel downloads the files you choose from the catalogue site and stores them in the "
            "folder you choose. Unless you pick another, that is CDC's own folder, which Quorvel "
            "finds by itself when CDC is installed, so CDC sees the new files the next time it "
            "reads them. A file downloaded again overwrites the older copy of the same name."),
        QString(),
        QCoreApplication::translate("InfoTexts", "To use the program:"),
        QCoreApplication::translate(
            "InfoTexts",
            "Select one or more files in the list on the left of the main window (hold down Ctrl "
            "or Shift to pick several) and press Download. A small window pops up, confirms each "
            "file as it arrives and tells you when all of the selected downloads are complete."),
        QCoreApplication::translate(
            "InfoTexts",
            "Should the program or the connection crash part of the way through, simply start "
            "Quorvel again and download the files once more; nothing else needs doing."),
        QCoreApplication::translate(
            "InfoTexts",
            "The element files live in the satellite subfolder of CDC's folder (cat/satellites), "
            "which is where CDC looks for them."),
        QString(),
        QCoreApplication::translate("InfoTexts", "Extras:"),
        QCoreApplication::translate(
            "InfoTexts",
            "Quorvel also keeps a database of information about satellites. Pick a file in the "
            "first list and then a satellite in the second list, and whatever the database holds "
            "on that satellite is shown in the browser beside them; select several satellites to "
            "see them all at once."),
        QCoreApplication::translate(
            "InfoTexts",
            "At the bottom of the window is a search: type part of a satellite's name or its "
            "catalogue number and press Search. The results window lists every match; select the "
            "ones you want and press \"return to main window\", and Quorvel selects them in the "
            "main window for you."),
        QString(),
        QCoreApplication::translate("InfoTexts", "Opening the database editor:"),
        QCoreApplication::translate(
            "InfoTexts",
            "The database is edited with Ostrel, the editor that comes with Quorvel. Start it from "
            "its folder, which is Quorvel's own, or select a satellite in the second list and "
            "press the Escape key: the editor then opens with that satellite's name already "
            "filled in, ready for your notes."),
        QString(),
        QCoreApplication::translate("InfoTexts", "Warning:"),
        QCoreApplication::translate(
            "InfoTexts",
            "DO NOT CHANGE LOOKUP.DAT OR DATAFILE.DAT YOURSELF. ONE OF THEM HOLDS THE INFORMATION "
            "AND THE OTHER IS THE INDEX THAT FINDS IT. ONLY THE EDITOR KEEPS THE TWO IN STEP: A "
            "CHANGE MADE TO EITHER FILE BY HAND LEAVES THE DATABASE UNREADABLE."),
        QString(),
        QCoreApplication::translate("InfoTexts", "Satellite information wanted:"),
        QCoreApplication::translate(
            "InfoTexts",
            "The database is only as good as what goes into it. If you keep notes on satellites, "
            "or have data files of your own about them, please send them to the Quorvel project "
            "at %1 so that they can go into the database of the next release for everyone.")
            .arg(ContactAddress),
    };
    return lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

} // namespace InfoTexts
