#pragma once

#include <QString>
#include <optional>

// Why files cannot be saved in a folder.
struct FolderProblem
{
    enum class Kind
    {
        NotAFolder,      // a file, or something else, is there
        CannotBeMade,    // `why` in the system's words
        CannotBeWritten, // `why` in the system's words
    };
    Kind kind = Kind::NotAFolder;
    QString folder;
    QString why;
};

// Where downloads go: the sky-chart program's install folder, or the folder the user names.
// A download resolves the folder text once when it starts; then, the first time it saves a file
// into the install folder itself, it turns to the install folder's satellite subfolder.
class TargetFolder
{
public:
    // Below the sky-chart program's install folder; it belongs to that program, so a download
    // never creates it.
    static inline const QString SatelliteSubfolder = QStringLiteral("cat/satellites/");

    // The user's home folder with a trailing "/": what stands in for the drive root "C:\".
    static QString homeDrive();
    // The target folder box at start-up: the install folder as read, or the home folder when
    // nothing is stored.
    static QString shownAtStartup(const QString& installFolder);
    // A folder text that ends in "\" or "/" as it is, any other with "/" appended.
    static QString withSeparator(const QString& folder);
    // A path as the file system takes it: users may write "\" as the separator.
    static QString onDisk(const QString& path);
    // Why files cannot be saved in the folder, made with its missing parents first where
    // `make` says so; nothing when they can. The check writes a file there and removes it.
    static std::optional<FolderProblem> problemOf(const QString& folder, bool make);
    // The folder a download into folderText saves its files in, ending in a separator, found
    // from the texts alone (nothing is created): the home folder for an empty or "Not Found"
    // text, the satellite subfolder for the install folder itself.
    static QString savedInto(const QString& installFolder, const QString& folderText);

    // installFolder as read ("Not Found" when nothing is stored); folderText as the box holds
    // it. An empty or "Not Found" text becomes the home folder; any other text names a folder
    // that is created when missing (one level: its parent must exist; failures are ignored).
    TargetFolder(const QString& installFolder, const QString& folderText);

    // The folder text after resolution, for the box: the home folder when it replaced the text.
    QString folderText() const { return folderText_; }
    // The folder files are saved in, ending in a separator.
    QString current() const { return current_; }
    // The folder for the file about to be saved: the satellite subfolder once the target is
    // found to be the install folder itself (exact, case-sensitive text comparison).
    QString forSaving();

private:
    QString installFolder_;
    QString folderText_;
    QString current_;
};
