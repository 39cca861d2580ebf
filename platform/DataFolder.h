#pragma once

#include "ProgramFolder.h"

// Where the programs keep the data they share: the notes database, the satellite lists, and
// the element and pick files of the tools. That is their own folder wherever the user can
// write it (a build, an install to a prefix of the user's). An installed suite's folder belongs
// to the system: the data then goes to a folder of the user's own, which takes the installed
// satellite lists the first time.
class DataFolder
{
public:
    // $XDG_DATA_HOME/quorvel, normally ~/.local/share/quorvel.
    static QString userFolder();

    // Whether a program folder keeps the data itself: where it can be written, unless it lies
    // under /usr. That folder is the package's whoever runs the programs, root included: data
    // there would be left behind when the package is removed.
    static bool keepsItsOwnData(const QString& programFolder, bool writable);

    static ProgramFolder of(const ProgramFolder& programFolder);
    // The same with the user's folder given and whether the program folder keeps its data.
    static ProgramFolder of(const ProgramFolder& programFolder, bool keepsItsOwnData,
                            const QString& userFolder);
};
