#include "XdoTool.h"

#include <QMap>
#include <QProcess>

namespace XdoTool {

QStringList run(const QStringList& arguments)
{
    QProcess process;
    process.start(QStringLiteral("xdotool"), arguments);
    if (!process.waitForFinished(10000) || process.exitCode() != 0)
        return {};
    return QString::fromLatin1(process.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

void click(const QPoint& screenPoint, int button)
{
    run({QStringLiteral("mousemove"), QString::number(screenPoint.x()),
         QString::number(screenPoint.y()), QStringLiteral("click"), QString::number(button)});
}

void key(const QString& keys)
{
    run({QStringLiteral("key"), keys});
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

void activate(const QString& window)
{
    run({QStringLiteral("windowactivate"), QStringLiteral("--sync"), window});
}

namespace {
QMap<QString, int> shellValues(const QStringList& lines)
{
    QMap<QString, int> values;
    for (const QString& line : lines) {
        const QStringList pair = line.split('=');
        if (pair.size() == 2)
            values[pair[0]] = pair[1].toInt();
    }
    return values;
}

QRect geometryOf(const QStringList& searchOrWindow)
{
    const QMap<QString, int> values =
        shellValues(run(searchOrWindow + QStringList{QStringLiteral("getwindowgeometry"),
                                                     QStringLiteral("--shell")}));
    return {values.value(QStringLiteral("X")), values.value(QStringLiteral("Y")),
            values.value(QStringLiteral("WIDTH")), values.value(QStringLiteral("HEIGHT"))};
}
} // namespace

QRect geometry(const QString& window)
{
    return geometryOf({window});
}

int processOf(const QString& window)
{
    const QStringList pid = run({QStringLiteral("getwindowpid"), window});
    return pid.isEmpty() ? 0 : pid.first().toInt();
}

QPoint trayPanelCentre()
{
    const QRect panel =
        geometryOf({QStringLiteral("search"), QStringLiteral("--name"), QStringLiteral("^panel$")});
    if (panel.width() < 16)
        return {};
    return panel.center();
}

} // namespace XdoTool
