#pragma once

#include <QtGlobal>

#include "FileExtension.h"

#include <QString>

class PromptService;

// Whether downloads are stored as ".tle" (Check2) or ".txt" (Check1). Leaving ".tle" is
// confirmed first, since the companion tools picker and mervane read ".tle" files only.
class ExtensionChoice
{
public:
    static inline const char* const QuestionTitle =
        QT_TRANSLATE_NOOP("ExtensionChoice", "Query file extension change");
    static inline const char* const QuestionText = QT_TRANSLATE_NOOP(
        "ExtensionChoice",
        "Please remember that if you wish to run the 'picker' and 'mervane' programs to update "
        "the database with satellites from the new TLE files then the TLE files must be in .tle "
        "format to work! Do you wish to continue with the file extension change?");

    // The box standing for `box` (Check1 for ".txt", Check2 for ".tle") has just become
    // `checked`, by a click or by code, while the other box still shows the earlier choice.
    // Asks when the change would leave ".tle"; returns the extension chosen afterwards.
    static FileExtension chosenAfter(FileExtension box, bool checked, PromptService& prompts);
};
