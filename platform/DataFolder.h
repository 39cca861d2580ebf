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

    static ProgramFolder of(const ProgramFolder& programFolder);
    // The same with the user's folder given and the program folder's writability known.
    static ProgramFolder of(const ProgramFolder& programFolder, bool programFolderWritable,
                            const QString& userFolder);
};
