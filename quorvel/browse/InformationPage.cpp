/*
 * Builds and writes the HTML page that shows the notes for the selected entries: a fixed head with
 * styles and an opened table, one row for each entry that has notes, and a foot that closes the
 * table. build pairs entries with notes by index and alternates colours separately for satellite
 * rows and text rows. blankPage, noNotesPage and rowsCaption cover the other states, and write
 * replaces the file at a path after creating its folder.
 */
#include "InformationPage.h"

#include "ReplaceFileContents.h"
#include "SpaceTrim.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {
const QByteArray Head = "<html><head>\r\n"
                        "<style type=\"text/css\">\r\n"
                        "BODY\r\n"
                        "{\r\n"
                        "  background-color: black;\r\n"
                        "  font-family: Arial;\r\n"
                        "  font-size: 10pt;\r\n"
                        "  color: #000000;\r\n"
                        "}\r\n"
                        "TD\r\n"
                        "{\r\n"
                        "  font-size: 10pt;\r\n"
                        "}\r\n"
                        "A\r\n"
                        "{\r\n"
                        "  color: #000000;\r\n"
                        "  text-decoration: none;\r\n"
                        "}\r\n"
                        "A: hover\r\n"
                        "{\r\n"
                        "  color: red;\r\n"
                        "}\r\n"
                        "</style>\r\n"
                        "</head><BODY><TABLE WIDTH=100% border=0 cellpadding=5 cellspacing=1>\r\n";
const QByteArray Foot = "</table></body></html>\r\n";
const QByteArray RowStart = "<TR bgcolor=black><TD width=80% valign=top><center>";
const QByteArray RowEnd = "</LI></TD></TR>\r\n";

// A satellite's row names it; any other entry's row, and that of the brightest-satellites
// title, shows its notes alone.
bool hasSatelliteRow(const QString& trimmedEntry)
{
    // front() is read only after isEmpty has ruled out an empty string.
    return !trimmedEntry.isEmpty() && trimmedEntry.front() >= QLatin1Char('0') &&
           trimmedEntry.front() <= QLatin1Char('9') &&
           !trimmedEntry.contains(QLatin1String("100 (or so) Brightest"));
}

QByteArray colourTag(const char* colour)
{
    // The colour goes in unquoted: colourTag("white") gives "<font color =  white>".
    return QByteArray("<font color =  ") + colour + '>';
}
} // namespace

QString InformationPage::defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
           QLatin1String("/quorvel/satoutput.html");
}

QByteArray InformationPage::blankPage()
{
    return QByteArrayLiteral("<BODY BGCOLOR = black>\r\n</BODY>\r\n");
}

QByteArray InformationPage::noNotesPage()
{
    const QString hint = QCoreApplication::translate(
        "InformationPage",
        "No notes are stored on this selection. Notes are written in the notes editor Ostrel: "
        "press Escape to open it with the selected satellite's name, write the notes and press "
        "AddInformation. The tray menu opens it too (Addon Extras, Open editing package). Help, "
        "Readme tells more.");
    // A text row, as a title's notes are shown, in a colour of its own.
    return Head + RowStart + colourTag("silver") + "<LI>" + hint.toHtmlEscaped().toUtf8() + RowEnd +
           Foot;
}

InformationPage::Built InformationPage::build(const QStringList& selectedEntries,
                                              const QStringList& notes)
{
    Built built;
    // Head already opens the table, so Foot must close it even when no row is added.
    built.page = Head;
    int satelliteRows = 0;
    int textRows = 0;
    for (qsizetype i = 0; i < selectedEntries.size(); ++i) {
        // value(i) gives an empty string where notes is shorter than selectedEntries, so such
        // entries are skipped rather than read out of range.
        const QString entryNotes = notes.value(i);
        if (entryNotes.isEmpty())
            continue;
        // Trimmed before the test and before it is shown, so leading spaces do not hide the
        // leading digit.
        const QString entry = trimSpaces(selectedEntries.at(i));
        built.page += RowStart;
        if (hasSatelliteRow(entry)) {
            // Satellite notes alternate yellow and green by their own count: the first, third and
            // fifth satellite rows are yellow, however many text rows fall between.
            built.page += colourTag("white") + "<LI>" + entry.toUtf8() + ": <br>" +
                          colourTag(satelliteRows++ % 2 == 0 ? "yellow" : "green");
        } else {
            // Text rows alternate turquoise and red on a count of their own, kept apart from the
            // satellite rows.
            built.page += colourTag(textRows++ % 2 == 0 ? "turquoise" : "red") + "<LI>";
        }
        built.page += entryNotes.toUtf8() + RowEnd;
        // Counts only the rows written, not the entries given.
        ++built.rows;
    }
    built.page += Foot;
    return built;
}

QString InformationPage::rowsCaption(int rows)
{
    // No rows gives an empty caption.
    if (rows == 0)
        return QString();
    // One row has its own sentence; any other count goes through the %n plural translation with
    // rows as the number.
    return rows == 1 ? QCoreApplication::translate("InformationPage",
                                                   "Information displayed for 1 satellite")
                     : QCoreApplication::translate("InformationPage",
                                                   "Information displayed for %n satellites",
                                                   nullptr, rows);
}

bool InformationPage::write(const QString& path, const QByteArray& page)
{
    // Swapped in whole, so the view never reads half a page, but not waited onto the disk: the
    // page is made again at the next selection, and the wait would hold the window.
    QDir().mkpath(QFileInfo(path).absolutePath());
    // Taken as written when replaceFileContents gives back an empty result.
    return replaceFileContents(path, page).isEmpty();
}

bool InformationPage::writeBlank(const QString& path)
{
    // Puts the black blank page in the same file the notes page uses.
    return write(path, blankPage());
}
