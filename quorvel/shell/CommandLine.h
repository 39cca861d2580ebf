#pragma once

#include "FileExtension.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// What quorvel's command line asks for, decided before any window or display is touched: the
// program's windows (in the tray, with --tray), a download without them, help, the version, or
// a usage error that names the argument. Every argument is one the windows take (--tray, and
// Qt's own such as -platform or -session), or belongs to --download.
struct CommandLine
{
    enum class Action
    {
        Windows,
        Download,
        Help,
        Version,
        UsageError,
    };
    // What was wrong with the arguments, worded once the user's language is loaded.
    enum class Fault
    {
        None,
        UnknownOption,    // `argument`
        NeedsValue,       // `argument` takes a value and has none
        TakesNoValue,     // `argument` takes no value and has one
        StrayArgument,    // `argument` is no option at all
        OnlyWithDownload, // `argument` belongs to --download, which is not there
        NotWithDownload,  // `argument` opens the windows, which --download does not
        UnknownCategory,  // `argument` is the name given
        UnknownExtension, // `argument` is the extension given
        EmptyFolder,      // --folder was given an empty text
    };

    Action action = Action::Windows;
    Fault fault = Fault::None;
    QString argument;
    // The windows start in the tray.
    bool tray = false;
    // The catalogue rows chosen by --category, --all and --combined; nothing when none of them
    // was given.
    std::optional<QList<bool>> selected;
    std::optional<QString> folder;
    std::optional<FileExtension> extension;

    // The arguments with the program's name left out.
    static CommandLine parse(const QStringList& arguments);
    // The usage error in the user's language.
    QString faultText() const;
    static QString helpText();
};
