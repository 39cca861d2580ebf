#pragma once

#include <QString>
#include <QStringList>
#include <optional>

class SettingsStore;

namespace picker {

// The folders the element files are read from, in order. quorvel saves its downloads wherever
// its user points it, and the files are picked where they are.
class ElementFolders
{
public:
    // The copy of an element file that is read, and the folder it stands in, as folders()
    // names it.
    struct Copy
    {
        QString path;
        QString folder;
        // How many of the folders hold the file.
        int copies = 1;
    };

    // The folders given, in order.
    explicit ElementFolders(const QStringList& folders = QStringList());

    // Where quorvel's downloads go, then ownFolder: the folder a download from quorvel's main
    // window goes to at start (the sky-chart program's satellite folder, else the home folder),
    // and the daily download's, as scheduleFile keeps it. A further source of downloads is added
    // here.
    static ElementFolders ofQuorvel(const SettingsStore& settings, const QString& scheduleFile,
                                    const QString& ownFolder);

    // Appends a folder, unless it is one already there under this or another name.
    void add(const QString& folder);
    // Without trailing separators, in order.
    const QStringList& folders() const { return folders_; }

    // The copy of the file to read: of the folders that hold it, the one where it changed last,
    // the earlier folder on a tie; nothing when no folder holds it.
    std::optional<Copy> newestCopy(const QString& fileName) const;

private:
    QStringList folders_;
    // Each folder as the file system resolves it, links followed.
    QStringList identities_;
};

} // namespace picker
