#pragma once

#include <QPoint>
#include <QString>
#include <QStringList>

// The X server's mouse, keyboard and windows as a user reaches them, through the xdotool
// program. Windows are named by xdotool's window ids.
namespace XdoTool {

// xdotool's output lines; none when it fails or finds nothing.
QStringList run(const QStringList& arguments);

// A click of the button at the point, holding the modifier key ("ctrl") when one is named.
void click(const QPoint& screenPoint, int button = 1, const QString& holding = {});
// A left click at a point of the window, counted from its top left corner.
void clickInWindow(const QString& window, const QPoint& point);
// Keys in xdotool's names ("ctrl+Return"), sent to the window that has the focus.
void key(const QString& keys);
// A key pressed and held until keyUp, as a user keeps a finger on it: the X server repeats it.
void keyDown(const QString& keys);
void keyUp(const QString& keys);
void type(const QString& text);

// The visible windows whose title matches the pattern, oldest first.
QStringList windowsNamed(const QString& titlePattern);
// The visible windows of the process.
QStringList windowsOf(qint64 process);
// Activates the window and returns once the window manager has made it the active one.
void activate(const QString& window);
// The window the window manager holds active: the one that takes the keys; empty for none.
QString activeWindow();
int processOf(const QString& window);

// Waits until the X server has handled every request this process made so far: a popup hidden
// here has given its grab back before xdotool's next click.
void syncWithServer();

// The middle of the notification area's panel, which holds the one icon; null while it is too
// narrow to hold one.
QPoint trayPanelCentre();

} // namespace XdoTool
