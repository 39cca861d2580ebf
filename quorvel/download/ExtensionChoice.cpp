#include "ExtensionChoice.h"

#include "PromptService.h"

#include <QCoreApplication>

FileExtension ExtensionChoice::chosenAfter(FileExtension box, bool checked, PromptService& prompts)
{
    // Checking Check1 or clearing Check2 asks to leave ".tle".
    const bool towardsTxt = (box == FileExtension::Txt) == checked;
    if (towardsTxt)
        return prompts.askYesNo(QCoreApplication::translate("ExtensionChoice", QuestionTitle),
                                QCoreApplication::translate("ExtensionChoice", QuestionText))
                   ? FileExtension::Txt
                   : FileExtension::Tle;
    // Checking Check2 takes ".tle" without a question; clearing Check1 changes nothing, as
    // ".txt" is left only by checking Check2.
    return box;
}
