/*
 * Opens one of four configured web pages from the tray menu. For a page, settingOf gives the
 * caption and ini key that are used only to tell the user which setting is missing, and addressOf
 * reads the address from the shared configuration. open then starts either the configured browser
 * program or the desktop's default handler. Config, launcher and prompt service are held by
 * reference, so they must outlive the command.
 */
#include "WebPageCommand.h"

#include "ProcessLauncher.h"
#include "PromptService.h"
#include "QuorvelConfig.h"

#include <QCoreApplication>

namespace {
struct PageSetting
{
    QString caption; // the menu item's
    QString key;     // in the [pages] section of a quorvel.ini
};

// Two captions go through translation and two are kept as literal names; each key matches the
// setting name that the missing-address message asks the user to write.
PageSetting settingOf(WebPageCommand::Page page)
{
    switch (page) {
    case WebPageCommand::Page::SkyChartHome:
        return {QCoreApplication::translate("WebPageCommand", "CDC Homepage"),
                QStringLiteral("SkyChartHome")};
    case WebPageCommand::Page::CatalogueHome:
        return {QStringLiteral("Celestrak"), QStringLiteral("CatalogueHome")};
    case WebPageCommand::Page::PersonalTlePage:
        return {QStringLiteral("Varnel"), QStringLiteral("PersonalTlePage")};
    case WebPageCommand::Page::OnlineSatInfo:
        return {QCoreApplication::translate("WebPageCommand", "Online Sat Info"),
                QStringLiteral("OnlineSatInfo")};
    }
    // Reached only for a Page value outside the four enumerators, which yields an empty caption
    // and key.
    return {};
}

QString addressOf(const QuorvelConfig& config, WebPageCommand::Page page)
{
    switch (page) {
    case WebPageCommand::Page::SkyChartHome:
        return config.skyChartHome;
    case WebPageCommand::Page::CatalogueHome:
        return config.catalogueHome;
    case WebPageCommand::Page::PersonalTlePage:
        return config.personalTlePage;
    case WebPageCommand::Page::OnlineSatInfo:
        return config.onlineSatInfo;
    }
    return {};
}
} // namespace

WebPageCommand::WebPageCommand(const QuorvelConfig& config, ProcessLauncher& launcher,
                               PromptService& prompts)
    : config_(config), launcher_(launcher), prompts_(prompts)
{}

void WebPageCommand::open(Page page)
{
    const PageSetting setting = settingOf(page);
    // Trimming makes an address of only spaces count as unset, and hands the browser the address
    // without surrounding blanks.
    const QString address = addressOf(config_, page).trimmed();
    if (address.isEmpty()) {
        prompts_.inform(QString(),
                        QCoreApplication::translate("WebPageCommand",
                                                    "No address is set for \"%1\". Write it as "
                                                    "%2= in the [pages] section of %3.")
                            .arg(setting.caption, setting.key, config_.userFile));
        // Nothing is launched for an unset address; the message names the key and the user's ini
        // file so the user can fill it in.
        return;
    }
    // An empty browser setting selects the desktop's own handler; otherwise the configured program
    // is started detached with the address as its single argument.
    const bool started = config_.browser.isEmpty()
                             ? launcher_.openInBrowser(address)
                             : launcher_.startDetached(config_.browser, {address});
    // Either launch path reports failure through its return value, and it is shown as a notice,
    // not propagated.
    if (!started) {
        prompts_.inform(QString(),
                        QCoreApplication::translate("WebPageCommand",
                                                    "The browser could not be started to show %1.")
                            .arg(address));
    }
}
