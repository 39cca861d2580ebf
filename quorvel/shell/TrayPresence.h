#pragma once

#include <QObject>
#include <functional>

class QMenu;
class QSystemTrayIcon;
class QWidget;

// The main window's place in the notification area. Minimising the window or closing it with
// its close box hides it behind a tray icon; a left click on the icon restores it, a right click
// shows the menu. Where the desktop has no notification area the window is minimised instead,
// so it can always be brought back.
class TrayPresence : public QObject
{
    Q_OBJECT
public:
    static inline const QString Tip = QStringLiteral("Quorvel - Left Click to Maximise");

    TrayPresence(QWidget* window, QMenu* menu, std::function<void()> restore);
    ~TrayPresence() override;

    // The window was minimised.
    void windowMinimised();
    // The user closed the window with its close box.
    void windowClosedByUser();
    // The window is shown again, or the program ends: the icon goes.
    void removeIcon();

    QSystemTrayIcon* icon() const { return icon_; }

private:
    bool trayAvailable() const;
    void toTray();

    QWidget* window_;
    QSystemTrayIcon* icon_;
    std::function<void()> restore_;
};
