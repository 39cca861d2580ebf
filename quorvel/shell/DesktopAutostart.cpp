#include "DesktopAutostart.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace {
// Characters that make an argument of an Exec value need quotes.
const QString Reserved = QStringLiteral(" \t\"'\\><~|&;$*?#()`");
} // namespace

DesktopAutostart::DesktopAutostart(const QString& program) : program_(launcherOf(program)) {}

QString DesktopAutostart::launcherOf(const QString& program)
{
    // An installation keeps the program in <prefix>/lib/quorvel/ and a link to it in
    // <prefix>/bin/, which goes with the program when a package is removed.
    const QFileInfo programFile(program);
    const QString launcher = QDir::cleanPath(programFile.absolutePath() +
                                             QLatin1String("/../../bin/") + programFile.fileName());
    const QString target = QFileInfo(launcher).canonicalFilePath();
    return !target.isEmpty() && target == programFile.canonicalFilePath() ? launcher : program;
}

QString DesktopAutostart::entryPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QLatin1String("/autostart/quorvel.desktop");
}

std::optional<QString> DesktopAutostart::execValue(const QString& program)
{
    if (!QDir::isAbsolutePath(program))
        return std::nullopt;
    QString argument;
    bool quoted = false;
    for (const QChar c : program) {
        // A line break would end the entry's line; no escape gets it into an argument.
        if (c.category() == QChar::Other_Control)
            return std::nullopt;
        quoted = quoted || Reserved.contains(c);
        // Inside quotes these four take a backslash.
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') ||
            c == QLatin1Char('\\'))
            argument += QLatin1Char('\\');
        // A lone percent sign would be read as a field code.
        if (c == QLatin1Char('%'))
            argument += QLatin1Char('%');
        argument += c;
    }
    if (quoted)
        argument = QLatin1Char('"') + argument + QLatin1Char('"');
    // The value is a string value too, whose escapes come on top of the quoting: a backslash
    // is written twice again.
    argument.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    return argument + QLatin1Char(' ') + TrayFlag;
}

QString DesktopAutostart::tryExecValue(const QString& program)
{
    // A string value: only the backslash needs its escape in an absolute path that execValue
    // took.
    return QString(program).replace(QLatin1Char('\\'), QLatin1String("\\\\"));
}

bool DesktopAutostart::isOn() const
{
    return QFileInfo(entryPath()).isFile();
}

bool DesktopAutostart::set(bool on) const
{
    const QString path = entryPath();
    if (!on)
        return !QFileInfo::exists(path) || QFile::remove(path);
    const std::optional<QString> exec = execValue(program_);
    if (!exec || !QDir().mkpath(QFileInfo(path).path()))
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QString entry = QStringLiteral("[Desktop Entry]\n"
                                         "Type=Application\n"
                                         "Name=Quorvel\n"
                                         "Comment=Keeps satellite element files current\n"
                                         "Comment[fr]=Tient à jour les fichiers d’éléments "
                                         "de satellites\n"
                                         "Comment[de]=Hält Satelliten-Elementdateien aktuell\n"
                                         "Exec=%1\n"
                                         "TryExec=%2\n"
                                         "Icon=quorvel\n"
                                         "Terminal=false\n"
                                         "X-GNOME-Autostart-enabled=true\n")
                              .arg(*exec, tryExecValue(program_));
    file.write(entry.toUtf8());
    return file.commit();
}
