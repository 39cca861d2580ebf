/*
 * Drives the X server through the external xdotool program. Every helper builds an argument list
 * and hands it to run, which waits up to ten seconds and splits standard output into non-empty
 * lines. A failed start, a timeout or a non-zero exit gives an empty list, so helpers that read a
 * value then give an empty string, zero or a null point. Only syncWithServer talks to the X server
 * directly, through the application's own xcb connection.
 */
#include "XdoTool.h"

#include <QGuiApplication>
#include <QMap>
#include <QProcess>
#include <cstdlib>
#include <xcb/xcb.h>

namespace XdoTool {

QStringList run(const QStringList& arguments)
{
    QProcess process;
    process.start(QStringLiteral("xdotool"), arguments);
    if (!process.waitForFinished(10000) || process.exitCode() != 0)
        return {};
    return QString::fromLatin1(process.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

void click(const QPoint& screenPoint, int button, const QString& holding)
{
    QStringList arguments{QStringLiteral("mousemove"), QString::number(screenPoint.x()),
                          QString::number(screenPoint.y()), QStringLiteral("click"),
                          QString::number(button)};
    // With a modifier, the move and the click are wrapped between its keydown and keyup in one
    // xdotool call, so the key is held during the click.
    if (!holding.isEmpty())
        arguments = QStringList{QStringLiteral("keydown"), holding} + arguments +
                    QStringList{QStringLiteral("keyup"), holding};
    run(arguments);
}

void clickInWindow(const QString& window, const QPoint& point)
{
    run({QStringLiteral("mousemove"), QStringLiteral("--window"), window,
         QString::number(point.x()), QString::number(point.y()), QStringLiteral("click"),
         QStringLiteral("1")});
}

void key(const QString& keys)
{
    run({QStringLiteral("key"), keys});
}

void keyDown(const QString& keys)
{
    run({QStringLiteral("keydown"), keys});
}

void keyUp(const QString& keys)
{
    run({QStringLiteral("keyup"), keys});
}

void type(const QString& text)
{
    run({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"), text});
}

QStringList windowsNamed(const QString& titlePattern)
{
    return run({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                titlePattern});
}

QStringList windowsOf(qint64 process)
{
    // The name pattern "." matches any window whose title is not empty.
    return run({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                QString::number(process), QStringLiteral("--name"), QStringLiteral(".")});
}

void activate(const QString& window)
{
    run({QStringLiteral("windowactivate"), QStringLiteral("--sync"), window});
}

QString activeWindow()
{
    return run({QStringLiteral("getactivewindow")}).value(0);
}

int processOf(const QString& window)
{
    const QStringList pid = run({QStringLiteral("getwindowpid"), window});
    return pid.isEmpty() ? 0 : pid.first().toInt();
}

void syncWithServer()
{
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11)
        return;
    // Any request with a reply will do: the server answers after all earlier ones.
    xcb_connection_t* connection = x11->connection();
    // xcb allocates the reply, which is freed unread: waiting for it is the point.
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

QPoint trayPanelCentre()
{
    QMap<QString, int> panel;
    for (const QString& line :
         run({QStringLiteral("search"), QStringLiteral("--name"), QStringLiteral("^panel$"),
              QStringLiteral("getwindowgeometry"), QStringLiteral("--shell")})) {
        // getwindowgeometry --shell prints KEY=value lines; lines of any other shape are ignored,
        // and a later value of a key replaces an earlier one.
        const QStringList pair = line.split('=');
        if (pair.size() == 2)
            panel[pair[0]] = pair[1].toInt();
    }
    const int width = panel.value(QStringLiteral("WIDTH"));
    // A missing panel leaves WIDTH at 0 and also gives the null point; a panel at X 100, Y 0, 200
    // wide and 24 high gives the centre (200, 12).
    if (width < 16)
        return {};
    return {panel.value(QStringLiteral("X")) + width / 2,
            panel.value(QStringLiteral("Y")) + panel.value(QStringLiteral("HEIGHT")) / 2};
}

} // namespace XdoTool
