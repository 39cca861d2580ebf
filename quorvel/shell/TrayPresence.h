#pragma once

#include <QObject>
#include <functional>

class QMenu;
class QSystemTrayIcon;
class QTimer;
class QWidget;

// The main window's place in the notification area. Minimising the window or closing it with
// its close box hides it behind a tray icon; a left click on the icon restores it, a right click
// shows the menu. Where the desktop has no notification area the window is minimised instead,
// so it can always be brought back, and the user is told why once.
class TrayPresence : public QObject
{
    Q_OBJECT
public:
    static inline const char* const Tip =
        QT_TRANSLATE_NOOP("TrayPresence", "Quorvel - Left Click to Maximise");
    static inline const char* const NoTrayText = QT_TRANSLATE_NOOP(
        "TrayPresence",
        "This desktop has no notification area, so quorvel cannot wait in the tray: its window "
        "is minimised instead. It comes back from the task bar, or when quorvel is started "
        "again from its menu entry.");

    // How long a start with the desktop waits for the notification area to come up.
    static constexpr int LoginWaitMs = 30'000;
    static constexpr int LookIntervalMs = 500;
    static constexpr int LateLookIntervalMs = 2'000;

    // `trayAvailable`: whether the desktop has a notification area now; the system's word
    // when not given.
    TrayPresence(QWidget* window, QMenu* menu, std::function<void()> restore,
                 std::function<bool()> trayAvailable = {});
    ~TrayPresence() override;

    // The window was minimised.
    void windowMinimised();
    // The user closed the window with its close box.
    void windowClosedByUser();
    // Started with the desktop, whose notification area may not be up yet: the window goes
    // to the tray once it is, and is minimised meanwhile after `waitMs`. An area that comes
    // up later still takes a window that is minimised.
    void startInTray(int waitMs = LoginWaitMs);
    // Tells the user something in a notification from the icon, while it shows.
    void notify(const QString& text);
    // A line the icon's tip shows below the program's own, such as what a scheduled download
    // waits for; empty for none.
    void setStatus(const QString& line);
    // The window is shown again, or the program ends: the icon goes.
    void removeIcon();

    QSystemTrayIcon* icon() const { return icon_; }

signals:
    // The window was minimised for want of a notification area, the first time only.
    void minimisedWithoutTray();

private:
    bool trayAvailable() const;
    void toTray();
    void minimiseWithoutTray();

    void lookForTray();

    QWidget* window_;
    QSystemTrayIcon* icon_;
    std::function<void()> restore_;
    std::function<bool()> trayAvailable_;
    QTimer* lookForTray_;
    int lookedMs_ = 0;
    int waitMs_ = LoginWaitMs;
    bool saidWithoutTray_ = false;
};
