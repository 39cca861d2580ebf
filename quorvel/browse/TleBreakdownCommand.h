#pragma once

#include <QPointer>

class Clock;
class Form6;
class PromptService;
class QListWidget;
class SettingsStore;

// "Show TLE Breakdown": shows the selected satellite's decoded element lines in the breakdown
// window, or a message saying why there are none.
class TleBreakdownCommand
{
public:
    TleBreakdownCommand(QListWidget* categories, QListWidget* satellites,
                        const SettingsStore& settings, PromptService& prompts, const Clock& clock);
    ~TleBreakdownCommand();
    TleBreakdownCommand(const TleBreakdownCommand&) = delete;
    TleBreakdownCommand& operator=(const TleBreakdownCommand&) = delete;

    void run();

private:
    QListWidget* categories_;
    QListWidget* satellites_;
    const SettingsStore& settings_;
    PromptService& prompts_;
    const Clock& clock_;
    QPointer<Form6> form6_;
};
