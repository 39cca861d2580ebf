#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

// The satellites of an element file as the picker picks them, one pick line for each line that
// names a satellite. The picker writes these lines to its pick files; quorvel makes its lists
// straight from them after a download. Bytes are copied as they are, so the lines keep whatever
// code page the element file uses.
class SatellitePicks
{
public:
    // A line taken for a satellite's name: any line but an element line, which begins with "1 "
    // or "2 " and is at least 69 characters long. Empty lines pass.
    static bool isNameLine(QByteArrayView line);

    // For each name line of an element file's lines: characters 3 to 7 of the line two further
    // down (the catalogue number of the set's line 2; fewer when that line is shorter, none
    // when there is no such line), a blank and the name line as read, ended by CR LF. Every
    // line is tested, so sets out of step are picked too.
    static QByteArray of(const QList<QByteArrayView>& lines);
};
