#pragma once

#include "FileExtension.h"

// The scheduler's pair of format boxes: exactly one is checked, and a click on either box takes
// the other along, without the main window's question.
class FormatPair
{
public:
    // The box standing for `box` has just become `checked`; the extension chosen afterwards.
    static FileExtension chosenAfter(FileExtension box, bool checked);
};
