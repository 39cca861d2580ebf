#pragma once

#include <QString>

// Modal questions and messages without an icon. An empty title shows the program's title.
// Windows get one passed in so tests can script the answers.
class PromptService
{
public:
    virtual ~PromptService() = default;
    // A Yes/No question; true for Yes.
    virtual bool askYesNo(const QString& title, const QString& text) = 0;
    // A Yes/No question where Enter answers No: for a step that is hard to take back.
    virtual bool askYesNoDefaultNo(const QString& title, const QString& text) = 0;
    // An OK/Cancel question; true for OK.
    virtual bool askOkCancel(const QString& title, const QString& text) = 0;
    virtual void inform(const QString& title, const QString& text) = 0;
    // Closes the question or message that is open, as No, Cancel or OK would; nothing when
    // none is. For a program that must go on without the answer.
    virtual void dismissOpen() = 0;
};
