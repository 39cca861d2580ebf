#pragma once

#include <QString>

class ProcessLauncher;
class PromptService;
struct QuorvelConfig;

// The tray menu's web pages: opens one in the browser the configuration names, or in the
// desktop's own. A page without an address says which setting to fill in.
class WebPageCommand
{
public:
    enum class Page
    {
        SkyChartHome,
        CatalogueHome,
        PersonalTlePage,
        OnlineSatInfo,
    };

    WebPageCommand(const QuorvelConfig& config, ProcessLauncher& launcher, PromptService& prompts);

    void open(Page page);

private:
    const QuorvelConfig& config_;
    ProcessLauncher& launcher_;
    PromptService& prompts_;
};
