#pragma once

#include "PromptService.h"

#include <QTextStream>

// Questions and messages where no one can answer them, as for a download from the command
// line: each is written to standard error, and every question is answered No.
class StandardErrorPrompts : public PromptService
{
public:
    explicit StandardErrorPrompts(QTextStream& err) : err_(err) {}

    bool askYesNo(const QString& title, const QString& text) override;
    bool askYesNoDefaultNo(const QString& title, const QString& text) override;
    bool askOkCancel(const QString& title, const QString& text) override;
    void inform(const QString& title, const QString& text) override;
    void dismissOpen() override {}

private:
    bool answerNo(const QString& text);

    QTextStream& err_;
};
