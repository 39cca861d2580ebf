#pragma once

#include "ProgramFolder.h"
#include "picker/ElementFolders.h"

#include <QByteArray>
#include <QStringList>
#include <QTemporaryDir>

// A temporary program folder for picker and mervane, holding the files a test gives it.
class ToolFolder
{
public:
    // One element set, and the line "Pick" makes of it.
    static inline const QByteArray OneSet =
        "OSCAR 7 (AO-7)          \r\n"
        "1 07530U 74089B   18020.92882759 -.00000031  00000-0  83259-4 0  9990\r\n"
        "2 07530 101.6660 350.5859 0011799 260.7489 115.8236 12.53630761975916\r\n";
    static inline const QByteArray OneSetPick = "07530 OSCAR 7 (AO-7)          \r\n";

    ProgramFolder programFolder() const { return ProgramFolder(dir_.path()); }
    // The element folders of a picker that looks in this folder alone.
    picker::ElementFolders elementFolders() const { return picker::ElementFolders({dir_.path()}); }
    QString path(const QString& name) const { return programFolder().file(name); }

    // Creates the folders on the way.
    void write(const QString& name, const QByteArray& bytes);
    // "<missing>" when there is no such file.
    QByteArray read(const QString& name) const;
    bool exists(const QString& name) const;
    // A folder in place of a file, which makes reading or writing that file fail.
    void makeFolder(const QString& name);

    // The sample category files, each saved under its element file name ("amateur.tle") in the
    // subfolder given (ending in "/"), or in the folder itself.
    void saveSampleElementFiles(const QString& subfolder = QString());
    // The installed satellite list files of the 31 categories besides the combined file, the
    // ones the title transfer handles.
    void installLists();
    // A pick file for each of those categories, its one line naming the category:
    // "00001 SAT OF amateur" for row 1.
    void writePickFiles();

    static QString listFile(int row);

private:
    QTemporaryDir dir_;
};
