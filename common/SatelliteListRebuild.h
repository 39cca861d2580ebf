#pragma once

#include "CategoryRunReport.h"

#include <QList>
#include <QMap>
#include <QString>

// Satellite lists made straight from element files: byte for byte what the picker and then the
// title transfer make of the same files, without their pick files. Each list keeps its title
// and lists the satellites of its element file. quorvel's lists follow its downloads this way,
// and the installed lists are made so.
class SatelliteListRebuild
{
public:
    // Rewrites, in row order, the list "<category>.txt" in listFolder (made when missing) of
    // each catalogue row from the element file at the path given for it. A missing element
    // file, or one that names no satellite, leaves its list as it is, as a missing pick file
    // does in the title transfer. A file that cannot be read or written stops the run there;
    // the lists before it are done.
    struct Result
    {
        CategoryRunReport report;
        // The rows whose list changed, in row order; a list that would be written as it stands
        // is left alone.
        QList<int> rewritten;
    };
    static Result run(const QString& listFolder, const QMap<int, QString>& elementFiles);
};
