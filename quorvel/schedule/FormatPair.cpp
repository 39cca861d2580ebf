#include "FormatPair.h"

bool FormatPair::txtChosenAfter(ExtensionChoice::Box box, bool checked)
{
    // Clearing a box chooses the other one, unlike the main window, where only checking does.
    return (box == ExtensionChoice::Box::Txt) == checked;
}
