#include "ExtensionChoice.h"

#include "PromptService.h"

bool ExtensionChoice::txtChosenAfter(Box box, bool checked, PromptService& prompts)
{
    // Checking Check1 or clearing Check2 asks to leave ".tle".
    const bool towardsTxt = (box == Box::Txt) == checked;
    if (towardsTxt)
        return prompts.askYesNo(QuestionTitle, QuestionText);
    // Checking Check2 takes ".tle" without a question; clearing Check1 changes nothing, as
    // ".txt" is left only by checking Check2.
    return box == Box::Txt;
}
