#pragma once

#include <QtGlobal>

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

// One satellite's element lines, their decoded fields and what tells whether the set can be
// trusted, found for the selected entry of the satellite list in its category's ".tle" file in
// the sky-chart program's satellite folder: the set under the entry's name whose line 2 carries
// the entry's catalogue number.
class TleBreakdown
{
public:
    static inline const char* const NothingFoundTitle =
        QT_TRANSLATE_NOOP("TleBreakdown", "Error in computing satellite TLE parameters");
    static inline const char* const NothingFoundMessage = QT_TRANSLATE_NOOP(
        "TleBreakdown", "No valid satellite or satellite TLE data found please check selected "
                        "item and try again");
    // The category has no element file where the breakdown reads it: downloading is what helps.
    static inline const char* const NoFileTitle =
        QT_TRANSLATE_NOOP("TleBreakdown", "This category is not downloaded yet");
    static inline const char* const NoFileMessage = QT_TRANSLATE_NOOP(
        "TleBreakdown", "%1 is not in %2 yet: the breakdown reads the element sets downloaded "
                        "there. Download the category first: select %3 in the list of files, keep "
                        ".tle Format and press Download. Then try again.");
    static inline const char* const NoFolderMessage = QT_TRANSLATE_NOOP(
        "TleBreakdown", "The breakdown reads the element sets downloaded into CDC's folder (its "
                        "cat/satellites folder), and no CDC folder is set: quorvel takes it from "
                        "Install_Dir in ~/.config/Astro_PC/Ciel.conf (see man quorvel). Set it, "
                        "download %1 and try again.");
    static inline const char* const SeveralSelectedTitle =
        QT_TRANSLATE_NOOP("TleBreakdown", "More than one satellite selected");
    static inline const char* const SeveralSelectedMessage = QT_TRANSLATE_NOOP(
        "TleBreakdown", "Details can be returned only if one satellite is selected from the list, "
                        "currently more than one list item is selected. Please reselect your "
                        "choice and try again");

    // entries: the satellite list; selectedRows: the selected positions in it; categoryFiles:
    // the category text file names of the file list, in order; installFolder: the sky-chart
    // program's folder as read; now: the time the set's age is counted to.
    static TleBreakdown of(const QStringList& entries, const QList<int>& selectedRows,
                           const QStringList& categoryFiles, const QString& installFolder,
                           const QDateTime& now);

    // The text to show, or empty when a message says why there is none.
    QString text;
    QString messageTitle;
    QString message;

private:
    static TleBreakdown failure(const QString& title, const QString& message);
    // The entry that names the group of the entry at row: the one below the nearest blank
    // entry above it (the row itself when blank), or the first entry.
    static QString headingOf(const QStringList& entries, int row);
};
