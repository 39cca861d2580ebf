#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <optional>

// A satellite list file "text files for tle/<category>.txt" as the title transfer writes it:
// two empty lines, the category's title, then one line per satellite. The title transfer and
// quorvel, when its lists follow the downloads, write the same bytes through it.
class SatelliteListFile
{
public:
    // The line quorvel shows as the heading of a satellite list file's lines: once adjacent
    // duplicates are collapsed, the first line, or the second when the first is blank; empty
    // text when there is no such line. A file written here gives back its own title.
    static QString titleOf(QStringList lines);
    // The title of the list file at path; empty when there is no such file. Nothing when it
    // exists but cannot be read, and error, if given, then says why.
    static std::optional<QString> titleOfFile(const QString& path, QString* error = nullptr);

    // One CR, then CR LF (read back, two empty lines), the title, then each line of the pick
    // lines; every line ended by CR LF.
    static QByteArray contents(const QString& title, QByteArrayView pickLines);
};
