#pragma once

#include "FileExtension.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// What `quorvel --download` is asked to do, read from its arguments: the categories, the folder
// and the extension, each left to the stored daily download (or the main window's default)
// when not given; or help, the version, or a usage error that names what was wrong.
struct DownloadCommandLine
{
    enum class Action
    {
        Download,
        Help,
        Version,
        UsageError,
    };

    Action action = Action::Download;
    // For a usage error: what was wrong, in one sentence.
    QString error;
    // The catalogue rows chosen by --category, --all and --combined; nothing when none of them
    // was given.
    std::optional<QList<bool>> selected;
    std::optional<QString> folder;
    std::optional<FileExtension> extension;

    // Whether the arguments (the program's name left out) ask for the command line at all,
    // rather than the windows.
    static bool isWanted(const QStringList& arguments);
    static DownloadCommandLine parse(const QStringList& arguments);
    static QString helpText();
};
