#pragma once

#include "RepeatingSchedule.h"

#include <QString>
#include <optional>

// quorvel's own settings file, which keeps a repeating schedule from one run of the program to
// the next. The sky-chart program's store is never written: this file is quorvel's alone. The
// file is read as untrusted: a schedule with anything unsound in it is not taken up.
class ScheduleStore
{
public:
    // An empty path keeps nothing and finds nothing.
    explicit ScheduleStore(QString path);

    // $XDG_CONFIG_HOME/quorvel/quorvel.conf, normally ~/.config/quorvel/quorvel.conf.
    static QString defaultPath();
    // Whether a folder can be kept for a schedule and taken up again: a full path, without
    // ".." and without control characters.
    static bool isSoundFolder(const QString& folder);

    // The stored schedule; nothing when none is stored, or when what is stored cannot be taken
    // up, which `fault` then says in words for the user.
    std::optional<RepeatingSchedule> load(QString* fault = nullptr) const;
    bool save(const RepeatingSchedule& schedule) const;
    const QString& path() const { return path_; }
    void remove() const;

private:
    QString path_;
};
