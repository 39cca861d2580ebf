#pragma once

#include "HttpClient.h"
#include "TleWriter.h"

#include <QString>
#include <QStringList>

// The optional quorvel.ini files, the program folder's and the user's own: addresses and limits
// that users may set. A key of the user's file takes the place of the program folder's; anything
// set in neither keeps its default. Nothing is ever written back.
struct QuorvelConfig
{
    // In the category address {file} stands for a row's text file name ("amateur.txt") and
    // {category} for the catalogue site's name of its category: the category name, except
    // "last-30-days" for tle-new. The combined address is fetched as it stands. The site is asked
    // for OMM, the only form it writes six-digit catalogue numbers in; the files stay TLE text.
    QString categoryAddress =
        QStringLiteral("https://celestrak.org/NORAD/elements/gp.php?GROUP={category}&FORMAT=csv");
    QString combinedAddress =
        QStringLiteral("https://celestrak.org/NORAD/elements/gp.php?GROUP=active&FORMAT=csv");
    int connectTimeoutSeconds = 30;
    int stallTimeoutSeconds = 60;
    int fileTimeoutSeconds = 300;
    // How an OMM answer's six-digit catalogue numbers are written: "letter" or "leave-out".
    TleWriter::SixDigitNumbers sixDigitNumbers = TleWriter::SixDigitNumbers::Letter;

    // The web pages of the tray menu; an empty one is not set.
    QString skyChartHome;
    QString catalogueHome = QStringLiteral("https://celestrak.org");
    QString personalTlePage;
    QString onlineSatInfo;
    // The program that opens a page, given the address; empty for the desktop's browser.
    QString browser;

    // The settings that could not be used, each naming the setting, the file, the value
    // written and what is used instead; or the file, when it could not be read at all.
    QStringList problems;
    // [lists] FollowDownloads: after a download, the satellite lists of the categories written
    // are made anew from the files written, as picker then mervane would make them. Off for
    // users who keep their lists by hand.
    bool followDownloads = true;

    // [daily]: what `quorvel --download` fetches, and where, when no category is given on the
    // command line and no daily download is set in the scheduler: for a machine without a
    // desktop, whose timer runs it. The categories as written (names, "all"), each as the
    // file list names it without ".txt"; the folder and the extension as written ("tle" or
    // "txt"); empty where not set.
    QStringList dailyCategories;
    bool dailyCombined = false;
    QString dailyFolder;
    QString dailyExtension;

    // The file a user edits to change a setting, which messages name: the user's own, whose
    // keys count over the program folder's. Empty when only the program folder's is read.
    QString userFile;

    // The settings of the file at programIni, then of the one at userIni (none when empty)
    // over them: section and key names in any case, a value that cannot be used replaced by
    // the one in use before it and named in problems. Only a regular file of a settings
    // file's size is read.
    static QuorvelConfig load(const QString& programIni, const QString& userIni);
    // The user's own settings file: $XDG_CONFIG_HOME/quorvel/quorvel.ini.
    static QString userPath();
    HttpLimits httpLimits() const;

private:
    // Reads the file at iniPath over the settings so far; false when it was not read.
    // underlyingFile names the file whose settings stay when this one cannot be read.
    bool apply(const QString& iniPath, const QString& underlyingFile);
};
