#include "FormatPair.h"

FileExtension FormatPair::chosenAfter(FileExtension box, bool checked)
{
    // Clearing a box chooses the other one, unlike the main window, where only checking does.
    if (checked)
        return box;
    return box == FileExtension::Txt ? FileExtension::Tle : FileExtension::Txt;
}
