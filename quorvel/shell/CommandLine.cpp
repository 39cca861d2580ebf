/*
 * Turns the program's arguments into one CommandLine value. QCommandLineParser is given each
 * option the windows or a download accept, and parse then checks, in a fixed order, parser
 * failures, help, version, stray words, and which options go with or without --download. A refusal
 * becomes a UsageError holding a Fault and the argument as the user wrote it, and faultText words
 * it only later, once translations are loaded. A download command fills selected lazily, so it
 * stays empty when no row option was given and the caller can fall back to stored choices.
 */
#include "CommandLine.h"

#include "CategoryCatalogue.h"
#include "DesktopAutostart.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace {
// Options the windows take from Qt itself, with a value or without; the desktop's session
// manager, for one, restarts a program with -session.
const QStringList QtOptionsWithValue = {
    QStringLiteral("platform"),        QStringLiteral("platformpluginpath"),
    QStringLiteral("platformtheme"),   QStringLiteral("plugin"),
    QStringLiteral("qwindowgeometry"), QStringLiteral("qwindowicon"),
    QStringLiteral("qwindowtitle"),    QStringLiteral("session"),
    QStringLiteral("display"),         QStringLiteral("geometry"),
    QStringLiteral("style"),           QStringLiteral("stylesheet"),
    QStringLiteral("qmljsdebugger"),
};
// Qt's options that take no value; written with "=" they count as TakesNoValue in valueFault.
const QStringList QtFlags = {QStringLiteral("reverse"), QStringLiteral("widgetcount"),
                             QStringLiteral("nograb"), QStringLiteral("dograb"),
                             QStringLiteral("sync")};
// Accepted only together with --download; without it parse refuses them with OnlyWithDownload.
const QStringList DownloadOptionsWithValue = {QStringLiteral("category"), QStringLiteral("folder"),
                                              QStringLiteral("extension")};
const QStringList DownloadFlags = {QStringLiteral("all"), QStringLiteral("combined")};

// A usage error carries only action, fault and argument; every other field keeps its default.
CommandLine usageError(CommandLine::Fault fault, const QString& argument)
{
    CommandLine command;
    command.action = CommandLine::Action::UsageError;
    command.fault = fault;
    command.argument = argument;
    return command;
}

// The option as the user wrote it: "--all" of "--all=x", "-platform" of "-platform".
QString writtenName(const QString& argument)
{
    return argument.section(QLatin1Char('='), 0, 0);
}

// Strips every leading dash and any "=value": "--folder=x" and "-folder" both give "folder", the
// form the parser reports and the option lists hold.
QString bareName(const QString& argument)
{
    QString name = writtenName(argument);
    while (name.startsWith(QLatin1Char('-')))
        name.remove(0, 1);
    return name;
}

// Why the parser refused arguments that hold no unknown option: a value missing or one too
// many.
CommandLine valueFault(const QStringList& arguments)
{
    // A flag written with "=", such as "--all=1" or "--tray=yes", is how a known option carries a
    // value it refuses, so the first such argument is named.
    for (const QString& argument : arguments)
        if (argument.contains(QLatin1Char('=')) &&
            (DownloadFlags.contains(bareName(argument)) || QtFlags.contains(bareName(argument)) ||
             bareName(argument) == QLatin1String("download") ||
             bareName(argument) == QLatin1String("tray")))
            return usageError(CommandLine::Fault::TakesNoValue, writtenName(argument));
    // Otherwise a value is missing, and that shows at the last argument: the parser takes the next
    // argument as the value whatever it is, so "--folder --all" sets the folder to "--all", while
    // "--download --folder" fails on "--folder".
    return usageError(CommandLine::Fault::NeedsValue, writtenName(arguments.last()));
}
} // namespace

CommandLine CommandLine::parse(const QStringList& arguments)
{
    QCommandLineParser parser;
    // Qt's own options come with one dash: -platform, -session.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // In the long-option mode "-h" is read as the name "h", which this option also holds, so -h
    // and --help both work.
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringLiteral("version"));
    const QCommandLineOption download(QStringLiteral("download"));
    // TrayFlag without its two leading dashes: "tray".
    const QCommandLineOption tray(DesktopAutostart::TrayFlag.mid(2));
    parser.addOptions({help, version, download, tray});
    // Qt's options are registered only so the parser accepts them; parse never reads their values.
    for (const QString& name : DownloadOptionsWithValue + QtOptionsWithValue)
        parser.addOption(QCommandLineOption(name, QString(), QStringLiteral("value")));
    for (const QString& name : DownloadFlags + QtFlags)
        parser.addOption(QCommandLineOption(name));
    // The parser treats the first element as the program's name, and the arguments come without
    // it, so one is put in front.
    if (!parser.parse(QStringList{QStringLiteral("quorvel")} + arguments)) {
        const QStringList unknown = parser.unknownOptionNames();
        if (unknown.isEmpty())
            return valueFault(arguments);
        // As written: "--dowload", not "dowload".
        for (const QString& argument : arguments)
            if (bareName(argument) == unknown.first())
                return usageError(Fault::UnknownOption, writtenName(argument));
        // Falls back to the parser's bare name when no argument's bare name matches it.
        return usageError(Fault::UnknownOption, unknown.first());
    }
    // Help and version win over whatever else parsed, stray words included: "--help foo" shows the
    // help.
    if (parser.isSet(help)) {
        CommandLine command;
        command.action = Action::Help;
        return command;
    }
    if (parser.isSet(version)) {
        CommandLine command;
        command.action = Action::Version;
        return command;
    }
    // A word without dashes, such as "download", is a positional argument.
    if (!parser.positionalArguments().isEmpty())
        return usageError(Fault::StrayArgument, parser.positionalArguments().first());

    CommandLine command;
    // Without --download the windows open, and every download option is refused, even one the
    // parser accepted: "--all" alone gives OnlyWithDownload.
    if (!parser.isSet(download)) {
        for (const QString& argument : arguments) {
            const QString name = bareName(argument);
            if (DownloadOptionsWithValue.contains(name) || DownloadFlags.contains(name))
                return usageError(Fault::OnlyWithDownload, writtenName(argument));
        }
        command.tray = parser.isSet(tray);
        return command;
    }
    // With --download, --tray and every Qt option are refused, matched by bare name so "-platform"
    // and "--platform" alike.
    for (const QString& argument : arguments) {
        const QString name = bareName(argument);
        if (name == tray.names().first() || QtOptionsWithValue.contains(name) ||
            QtFlags.contains(name))
            return usageError(Fault::NotWithDownload, writtenName(argument));
    }
    command.action = Action::Download;
    // The selection of RowCount false entries is created at the first chosen row, so selected
    // stays empty when none of --category, --all or --combined was given.
    const auto select = [&command](int row) {
        if (!command.selected)
            command.selected = QList<bool>(CategoryCatalogue::RowCount, false);
        (*command.selected)[row] = true;
    };
    // Each --category adds its row; the first unknown name ends the parse and is reported as
    // given.
    for (const QString& name : parser.values(QStringLiteral("category"))) {
        const int row = CategoryCatalogue::rowOfCategory(name);
        if (row < 0)
            return usageError(Fault::UnknownCategory, name);
        select(row);
    }
    // --all marks the rows from FirstSiteRow to the last; --combined adds CombinedRow, and both
    // may be given together.
    if (parser.isSet(QStringLiteral("all")))
        for (int row = CategoryCatalogue::FirstSiteRow; row < CategoryCatalogue::RowCount; ++row)
            select(row);
    if (parser.isSet(QStringLiteral("combined")))
        select(CategoryCatalogue::CombinedRow);
    // parser.value gives the last of repeated --folder values; "--folder=" yields an empty text,
    // refused naming the option, as the value shows nothing.
    if (parser.isSet(QStringLiteral("folder"))) {
        command.folder = parser.value(QStringLiteral("folder"));
        if (command.folder->isEmpty())
            return usageError(Fault::EmptyFolder, QStringLiteral("--folder"));
    }
    if (parser.isSet(QStringLiteral("extension"))) {
        const QString extension = parser.value(QStringLiteral("extension"));
        // Compared exactly, so "TLE" or ".tle" is an UnknownExtension.
        if (extension == QLatin1String("tle"))
            command.extension = FileExtension::Tle;
        else if (extension == QLatin1String("txt"))
            command.extension = FileExtension::Txt;
        else
            return usageError(Fault::UnknownExtension, extension);
    }
    return command;
}

QString CommandLine::faultText() const
{
    // Each Fault has a case and there is no default, so a compiler can warn about an enumerator
    // left unworded; None gives an empty text.
    switch (fault) {
    case Fault::None:
        break;
    case Fault::UnknownOption:
        return QCoreApplication::translate("CommandLine", "Unknown option \"%1\".").arg(argument);
    case Fault::NeedsValue:
        return QCoreApplication::translate("CommandLine", "%1 needs a value.").arg(argument);
    case Fault::TakesNoValue:
        return QCoreApplication::translate("CommandLine", "%1 takes no value.").arg(argument);
    case Fault::StrayArgument:
        return QCoreApplication::translate("CommandLine",
                                           "\"%1\" is no option; options begin with --.")
            .arg(argument);
    case Fault::OnlyWithDownload:
        return QCoreApplication::translate("CommandLine",
                                           "%1 chooses what --download fetches, and only goes "
                                           "with it.")
            .arg(argument);
    case Fault::NotWithDownload:
        return QCoreApplication::translate("CommandLine",
                                           "%1 is for the program's windows, which --download "
                                           "does without.")
            .arg(argument);
    case Fault::UnknownCategory:
        return QCoreApplication::translate("CommandLine",
                                           "There is no category \"%1\"; the categories are "
                                           "those of the file list without \".txt\", such as "
                                           "amateur or tle-new.")
            .arg(argument);
    case Fault::UnknownExtension:
        return QCoreApplication::translate("CommandLine", "--extension is tle or txt, not \"%1\".")
            .arg(argument);
    case Fault::EmptyFolder:
        return QCoreApplication::translate("CommandLine", "--folder needs a folder.");
    }
    return QString();
}

QString CommandLine::helpText()
{
    return QCoreApplication::translate(
        "CommandLine",
        "Usage: quorvel --download [--category NAME]... [--all] [--combined]\n"
        "                          [--folder DIR] [--extension tle|txt]\n"
        "       quorvel [--tray]\n"
        "       quorvel --help | --version\n"
        "\n"
        "Without --download, quorvel opens its windows: the splash window first, or with\n"
        "--tray (as the desktop starts it) straight into the tray.\n"
        "\n"
        "--download fetches the catalogue site's category files once, with no window and no\n"
        "display, by the same rules as a download from the main window: a group the site\n"
        "answered less than 2 hours ago is written from that answer, and after any answer\n"
        "other than a file the site is asked nothing for 2 hours.\n"
        "\n"
        "  --category NAME   a category of the file list without \".txt\" (amateur, tle-new ...);\n"
        "                    may be given again\n"
        "  --all             every category\n"
        "  --combined        the combined file alldat as well\n"
        "                    (none of these: the files of the daily download set in quorvel,\n"
        "                    else those of [daily] Categories in quorvel.ini)\n"
        "  --folder DIR      where the files go, made if missing (default: the daily\n"
        "                    download's folder, else [daily] Folder, else the folder the main\n"
        "                    window shows)\n"
        "  --extension EXT   tle or txt (default: the daily download's, else [daily]\n"
        "                    Extension, else tle)\n"
        "\n"
        "The status lines go to standard output, problems to standard error.\n"
        "Exit status: 0 every file asked for is current, 1 some file is not, 2 usage error,\n"
        "3 the site answered an error and was asked nothing more (look into it),\n"
        "4 another quorvel download is under way.\n");
}
