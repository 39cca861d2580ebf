/*
 * Parses a command line that holds only download options: isWanted tells from exact matches
 * whether the arguments ask for a download, help or version, and parse walks them once, left to
 * right, by hand, without QCommandLineParser. The DownloadCommandLine it builds has selection,
 * folder and extension set only by the options given, and the first refused argument ends the walk
 * with a UsageError whose text is already translated.
 */
#include "DownloadCommandLine.h"

#include "CategoryCatalogue.h"

#include <QCoreApplication>

namespace {
const QString Download = QStringLiteral("--download");
const QString Help = QStringLiteral("--help");
const QString Version = QStringLiteral("--version");

DownloadCommandLine usageError(const QString& error)
{
    DownloadCommandLine command;
    command.action = DownloadCommandLine::Action::UsageError;
    command.error = error;
    return command;
}

// Looks from FirstSiteRow up and returns the first row whose category name matches exactly, or -1;
// rows below FirstSiteRow are never matched.
int rowOfCategory(const QString& name)
{
    for (int row = CategoryCatalogue::FirstSiteRow; row < CategoryCatalogue::RowCount; ++row)
        if (CategoryCatalogue::categoryName(row) == name)
            return row;
    return -1;
}

// The first chosen row creates RowCount false entries, so selected stays empty when no row option
// appears.
QList<bool>& selectionOf(DownloadCommandLine& command)
{
    if (!command.selected)
        command.selected = QList<bool>(CategoryCatalogue::RowCount, false);
    return *command.selected;
}
} // namespace

// Exact matches only: "--download=yes", "--help=1" or an abbreviation does not count.
bool DownloadCommandLine::isWanted(const QStringList& arguments)
{
    return arguments.contains(Download) || arguments.contains(Help) ||
           arguments.contains(QStringLiteral("-h")) || arguments.contains(Version);
}

DownloadCommandLine DownloadCommandLine::parse(const QStringList& arguments)
{
    DownloadCommandLine command;
    bool download = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        QString option = arguments[i];
        std::optional<QString> value;
        // Only a "--" option is split, at its first "=": "--folder=/a=b" gives "--folder" and
        // "/a=b", while "-h=x" stays whole and is an unknown option.
        if (const qsizetype equals = option.indexOf(QLatin1Char('='));
            option.startsWith(QLatin1String("--")) && equals > 0) {
            value = option.mid(equals + 1);
            option = option.left(equals);
        }
        const bool takesValue = option == QLatin1String("--category") ||
                                option == QLatin1String("--folder") ||
                                option == QLatin1String("--extension");
        // A value-taking option without "=" consumes the next argument whatever it is: "--folder
        // --all" sets the folder to "--all"; at the end of the list there is none to take.
        if (takesValue && !value) {
            if (i + 1 >= arguments.size())
                return usageError(
                    QCoreApplication::translate("DownloadCommandLine", "%1 needs a value.")
                        .arg(option));
            value = arguments[++i];
        } else if (!takesValue && value) {
            return usageError(
                QCoreApplication::translate("DownloadCommandLine", "%1 takes no value.")
                    .arg(option));
        }

        // Help and version return at once, so arguments after them are never checked, while those
        // before them already were: "--bogus --help" is an error, "--help --bogus" shows the help.
        if (option == Help || option == QLatin1String("-h")) {
            command.action = Action::Help;
            return command;
        }
        if (option == Version) {
            command.action = Action::Version;
            return command;
        }
        // --download may stand anywhere; whether it was given is checked only after the walk.
        if (option == Download) {
            download = true;
        } else if (option == QLatin1String("--category")) {
            const int row = rowOfCategory(*value);
            if (row < 0)
                return usageError(
                    QCoreApplication::translate("DownloadCommandLine",
                                                "There is no category \"%1\"; the categories "
                                                "are those of the file list without \".txt\", "
                                                "such as amateur or tle-new.")
                        .arg(*value));
            selectionOf(command)[row] = true;
        } else if (option == QLatin1String("--all")) {
            for (int row = CategoryCatalogue::FirstSiteRow; row < CategoryCatalogue::RowCount;
                 ++row)
                selectionOf(command)[row] = true;
        } else if (option == QLatin1String("--combined")) {
            selectionOf(command)[CategoryCatalogue::CombinedRow] = true;
        } else if (option == QLatin1String("--folder")) {
            // An empty value, from "--folder=" or an empty next argument, is refused; repeated
            // --folder or --extension keeps the last one given.
            if (value->isEmpty())
                return usageError(
                    QCoreApplication::translate("DownloadCommandLine", "--folder needs a folder."));
            command.folder = *value;
        } else if (option == QLatin1String("--extension")) {
            if (*value == QLatin1String("tle"))
                command.extension = FileExtension::Tle;
            else if (*value == QLatin1String("txt"))
                command.extension = FileExtension::Txt;
            else
                return usageError(
                    QCoreApplication::translate("DownloadCommandLine",
                                                "--extension is tle or txt, not \"%1\".")
                        .arg(*value));
        } else {
            // Any other word, with or without dashes, is unknown, and the whole argument, "=value"
            // included, is quoted.
            return usageError(
                QCoreApplication::translate("DownloadCommandLine", "Unknown option \"%1\".")
                    .arg(arguments[i]));
        }
    }
    // Options without --download, such as "--all" alone, are refused, and so is an empty argument
    // list.
    if (!download)
        return usageError(QCoreApplication::translate(
            "DownloadCommandLine", "The options download only with --download."));
    return command;
}

QString DownloadCommandLine::helpText()
{
    return QCoreApplication::translate(
        "DownloadCommandLine",
        "Usage: quorvel --download [--category NAME]... [--all] [--combined]\n"
        "                          [--folder DIR] [--extension tle|txt]\n"
        "       quorvel --help | --version\n"
        "\n"
        "Downloads the catalogue site's category files once, with no window and no display,\n"
        "by the same rules as a download from the main window: a group the site answered less\n"
        "than 2 hours ago is written from that answer, and after an error answer the site is\n"
        "asked nothing for 2 hours.\n"
        "\n"
        "  --category NAME   a category of the file list without \".txt\" (amateur, tle-new ...);\n"
        "                    may be given again\n"
        "  --all             every category\n"
        "  --combined        the combined file alldat as well\n"
        "                    (none of these: the files of the daily download set in quorvel)\n"
        "  --folder DIR      where the files go (default: the daily download's folder, else\n"
        "                    the folder the main window shows)\n"
        "  --extension EXT   tle or txt (default: the daily download's, else tle)\n"
        "\n"
        "The status lines go to standard output, problems to standard error.\n"
        "Exit status: 0 every file asked for is current, 1 some failed, 2 usage error,\n"
        "3 the site answered an error and was asked nothing more (look into it),\n"
        "4 another quorvel download is under way.\n");
}
