// make_satellite_lists ELEMENT_FOLDER LIST_FOLDER
//
// Rewrites the satellite list of each category in LIST_FOLDER from its element file in
// ELEMENT_FOLDER, saved as the catalogue site serves it ("amateur.txt"), exactly as the picker
// and then the title transfer would: each list keeps its title. The installed lists are made so
// from the sample category files.
#include "CategoryCatalogue.h"
#include "SatelliteListRebuild.h"

#include <QCoreApplication>
#include <QDir>
#include <QMap>
#include <cstdio>

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3) {
        std::fputs("usage: make_satellite_lists ELEMENT_FOLDER LIST_FOLDER\n", stderr);
        return 2;
    }
    const QDir elements(arguments.at(1));
    QMap<int, QString> elementFiles;
    for (int row = 0; row < CategoryCatalogue::RowCount; ++row)
        elementFiles.insert(row, elements.filePath(CategoryCatalogue::textFileName(row)));
    const CategoryRunReport report =
        SatelliteListRebuild::run(arguments.at(2), elementFiles).report;
    const QString message = report.message(QString());
    if (!message.isEmpty())
        std::fprintf(stderr, "%s\n", qPrintable(message));
    return report.failed() ? 1 : 0;
}
