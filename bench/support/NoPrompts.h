#pragma once

#include "PromptService.h"

// Answers every question No or Cancel and shows nothing, for benchmarks of commands that may
// ask. Only for benchmarks that link the platform library.
class NoPrompts : public PromptService
{
public:
    bool askYesNo(const QString&, const QString&) override { return false; }
    bool askYesNoDefaultNo(const QString&, const QString&) override { return false; }
    bool askOkCancel(const QString&, const QString&) override { return false; }
    void inform(const QString&, const QString&) override {}
    void dismissOpen() override {}
};
