#pragma once

#include "ExtensionChoice.h"

// The scheduler's pair of format boxes: exactly one is checked, and a click on either box takes
// the other along, without the main window's question.
class FormatPair
{
public:
    // `box` has just become `checked`; whether ".txt" is chosen afterwards.
    static bool txtChosenAfter(ExtensionChoice::Box box, bool checked);
};
