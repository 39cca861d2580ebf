#include "TrayPresence.h"

#include "ProgramIcon.h"

#include <QMenu>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QWidget>

TrayPresence::TrayPresence(QWidget* window, QMenu* menu, std::function<void()> restore,
                           std::function<bool()> trayAvailable)
    : QObject(window), window_(window), icon_(new QSystemTrayIcon(programIcon(), this)),
      restore_(std::move(restore)), trayAvailable_(std::move(trayAvailable)),
      lookForTray_(new QTimer(this))
{
    if (!trayAvailable_)
        trayAvailable_ = [] { return QSystemTrayIcon::isSystemTrayAvailable(); };
    lookForTray_->setInterval(LookIntervalMs);
    connect(lookForTray_, &QTimer::timeout, this, &TrayPresence::lookForTray);
    icon_->setToolTip(tr(Tip));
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
    return trayAvailable_();
}

void TrayPresence::startInTray(int waitMs)
{
    if (trayAvailable()) {
        toTray();
        return;
    }
    waitMs_ = waitMs;
    lookedMs_ = 0;
    lookForTray_->start(LookIntervalMs);
}

void TrayPresence::lookForTray()
{
    lookedMs_ += lookForTray_->interval();
    if (trayAvailable()) {
        lookForTray_->stop();
        // Unless the user has brought the window up meanwhile.
        if (!window_->isVisible() || window_->isMinimized())
            toTray();
        return;
    }
    if (lookedMs_ >= waitMs_ && lookForTray_->interval() == LookIntervalMs) {
        minimiseWithoutTray();
        // From now on only in case an area comes up after all.
        lookForTray_->setInterval(LateLookIntervalMs);
    }
}

void TrayPresence::setStatus(const QString& line)
{
    icon_->setToolTip(line.isEmpty() ? tr(Tip) : tr(Tip) + QLatin1Char('\n') + line);
}

void TrayPresence::notify(const QString& text)
{
    if (icon_->isVisible())
        icon_->showMessage(window_->windowTitle(), text);
}

void TrayPresence::windowMinimised()
{
    if (!trayAvailable()) {
        // An ordinary minimised window, brought back from the task bar.
        minimiseWithoutTray();
        return;
    }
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
        minimiseWithoutTray();
}

void TrayPresence::minimiseWithoutTray()
{
    if (!window_->isMinimized())
        window_->showMinimized();
    if (saidWithoutTray_)
        return;
    saidWithoutTray_ = true;
    // Once the state change is over: whoever answers it may show a window of its own.
    QTimer::singleShot(0, this, &TrayPresence::minimisedWithoutTray);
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
