#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The one page file that the HTML view shows: blank, or the notes of the selected satellites.
class InformationPage
{
public:
    struct Built
    {
        QByteArray page;
        int rows = 0;
    };

    // $XDG_CACHE_HOME/quorvel/satoutput.html: one private file per user.
    static QString defaultPath();
    static QByteArray blankPage();
    // The page for a selection the database holds no notes on: what else would be a blank page
    // tells a new user how notes come in.
    static QByteArray noNotesPage();
    // The page for the selected entries of the satellite list, in list order; notes holds each
    // entry's notes (empty for none), as the database gives them with "<br>" after each line.
    // An entry without notes has no row. Notes go in as they are: their markup takes effect.
    static Built build(const QStringList& selectedEntries, const QStringList& notes);
    // The status line under the page: empty for no row.
    static QString rowsCaption(int rows);

    // Creates or replaces the file with the page; false when it cannot be written, and then
    // the file is as it was.
    static bool write(const QString& path, const QByteArray& page);
    static bool writeBlank(const QString& path);
};
