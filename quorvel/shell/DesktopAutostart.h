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

    // `program`: the quorvel executable the entry starts.
    explicit DesktopAutostart(QString program);

    // $XDG_CONFIG_HOME/autostart/quorvel.desktop.
    static QString entryPath();
    // The entry's Exec value for the program: its path quoted and escaped as the entry format
    // asks, then the flag; nothing for a path that cannot be written there.
    static std::optional<QString> execValue(const QString& program);

    bool isOn() const;
    // Writes or removes the entry; false when that could not be done.
    bool set(bool on) const;

private:
    QString program_;
};
