#pragma once

#include <QString>
#include <optional>

// The desktop's autostart entry for quorvel (freedesktop autostart, normally
// ~/.config/autostart/quorvel.desktop), which starts it with the user's session straight into
// the tray, so a repeating schedule runs without anyone starting the program.
class DesktopAutostart
{
public:
    // The command-line flag the entry starts quorvel with.
    static inline const QString TrayFlag = QStringLiteral("--tray");

    // `program`: the quorvel executable the entry starts, through its launcher in the bin
    // folder where there is one (see launcherOf).
    explicit DesktopAutostart(const QString& program);

    // $XDG_CONFIG_HOME/autostart/quorvel.desktop.
    static QString entryPath();
    // The entry's Exec value for the program: its path quoted and escaped as the entry format
    // asks, then the flag; nothing for a path that cannot be written there.
    static std::optional<QString> execValue(const QString& program);
    // The entry's TryExec value for the program, so that desktops skip the entry once the
    // program is gone.
    static QString tryExecValue(const QString& program);
    // The launcher that starts the program from an installation's bin folder, a link to it two
    // folders up in bin/; the program itself where there is no such launcher.
    static QString launcherOf(const QString& program);

    bool isOn() const;
    // Writes or removes the entry; false when that could not be done.
    bool set(bool on) const;

private:
    QString program_;
};
