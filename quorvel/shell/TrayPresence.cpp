#include "TrayPresence.h"

#include "ProgramIcon.h"

#include <QMenu>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QWidget>

TrayPresence::TrayPresence(QWidget* window, QMenu* menu, std::function<void()> restore)
    : QObject(window), window_(window), icon_(new QSystemTrayIcon(programIcon(), this)),
      restore_(std::move(restore))
{
    icon_->setToolTip(Tip);
    icon_->setContextMenu(menu);
    connect(icon_, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
                if (reason == QSystemTrayIcon::Trigger)
                    restore_();
            });
}

TrayPresence::~TrayPresence()
{
    icon_->hide();
}

bool TrayPresence::trayAvailable() const
{
    return QSystemTrayIcon::isSystemTrayAvailable();
}

void TrayPresence::windowMinimised()
{
    if (!trayAvailable())
        return; // an ordinary minimised window, brought back from the task bar
    // Hidden once the state change is over: hiding within it would undo it.
    QTimer::singleShot(0, this, [this] {
        if (window_->isMinimized())
            toTray();
    });
}

void TrayPresence::windowClosedByUser()
{
    if (trayAvailable())
        toTray();
    else
        window_->showMinimized();
}

void TrayPresence::toTray()
{
    window_->hide();
    icon_->show();
}

void TrayPresence::removeIcon()
{
    icon_->hide();
}
