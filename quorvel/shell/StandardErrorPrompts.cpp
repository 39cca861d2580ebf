/*
 * Stands in for message boxes where no one can answer: every question and message text goes to the
 * given stream and is flushed at once, and every question is answered No.
 */
#include "StandardErrorPrompts.h"

#include <QCoreApplication>

bool StandardErrorPrompts::answerNo(const QString& text)
{
    err_ << text << '\n'
         << QCoreApplication::translate("StandardErrorPrompts",
                                        "(answered No: no one is there to ask)")
         << '\n';
    err_.flush();
    // False is the No of each question, as it is the Cancel of askOkCancel.
    return false;
}

// The title is dropped; only the text is written.
bool StandardErrorPrompts::askYesNo(const QString&, const QString& text)
{
    return answerNo(text);
}

bool StandardErrorPrompts::askYesNoDefaultNo(const QString&, const QString& text)
{
    return answerNo(text);
}

bool StandardErrorPrompts::askOkCancel(const QString&, const QString& text)
{
    return answerNo(text);
}

// A message needs no answer, so no note follows it.
void StandardErrorPrompts::inform(const QString&, const QString& text)
{
    err_ << text << '\n';
    err_.flush();
}
