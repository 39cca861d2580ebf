#pragma once

#include <QByteArray>
#include <QByteArrayView>

// The name of an element set as its name line holds it, the way the catalogue site writes its
// own TLE files: ASCII only, at most 24 characters. Readers of the files rely on both: some cut
// a longer name off badly, some refuse a whole file over one byte that is not ASCII.
class TleName
{
public:
    static constexpr int Columns = 24;

    // Whether a name sent goes into the name line as it is: printable ASCII that fits the
    // columns and is not blank. Answers hold little else, so this is asked first.
    static bool isWrittenAsSent(QByteArrayView sent);

    // The name line's name, without the blanks that pad it: control characters blanked, a
    // letter with accents as the letter without them, any other character that has no ASCII
    // form dropped, then cut to the columns. Where a name needed more than cutting, blanks left
    // at either end go too. A name left blank becomes the designator ("1998-067A"), when there
    // is one.
    static QByteArray of(QByteArrayView sentUtf8, QByteArrayView designator);
};
