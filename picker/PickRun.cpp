/*
 * Runs the pick over every catalogue category in order. Each category's element file is taken from
 * the folder with its newest copy, read whole, split into lines, and its pick lines are written as
 * the category's pick file in the program folder. run records skips, reads, writes and the first
 * failure in a report. sorting does the writing for one category and leaves the line buffers
 * empty.
 */
#include "PickRun.h"

#include "CategoryCatalogue.h"
#include "ReplaceFileContents.h"
#include "SatellitePicks.h"
#include "TextLines.h"

#include <QFile>
#include <QFileInfo>

namespace picker {

PickRun::PickRun(ElementFolders elementFolders, ProgramFolder folder)
    : elementFolders_(std::move(elementFolders)), folder_(std::move(folder))
{}

CategoryRunReport PickRun::run()
{
    CategoryRunReport report(elementFolders_.folders());
    for (int category = 0; category < CategoryCatalogue::RowCount; ++category) {
        const QString name = CategoryCatalogue::elementFileName(category);
        const std::optional<ElementFolders::Copy> input = elementFolders_.newestCopy(name);
        if (!input) {
            report.skip(name);
            continue;
        }
        QString error;
        std::optional<QByteArray> bytes = TextLines::readBytes(input->path, &error);
        if (!bytes) {
            report.fail(QStringLiteral("read"), input->path, error);
            break;
        }
        report.readFrom(name, input->folder, input->copies);
        // The bytes are kept in input_ before splitting because workList_ holds views into them:
        // clearing or replacing input_ while the views live would leave them dangling.
        input_ = std::move(*bytes);
        workList_ = TextLines::splitBytes(input_);
        error = sorting(category);
        if (!error.isEmpty()) {
            report.fail(QStringLiteral("write"),
                        folder_.file(CategoryCatalogue::pickFileName(category)), error);
            break;
        }
        // A category without a satellite has no pick file.
        if (QFileInfo::exists(folder_.file(CategoryCatalogue::pickFileName(category))))
            report.wrote(CategoryCatalogue::pickFileName(category));
    }
    return report;
}

QString PickRun::sorting(int category)
{
    const QByteArray picked = SatellitePicks::of(workList_);
    workList_.clear();
    input_.clear();

    // Written afresh: a second run must not list every satellite twice.
    const QString path = folder_.file(CategoryCatalogue::pickFileName(category));
    // An empty pick means no pick file, so an older one is removed and no earlier run's picks
    // remain; a file that is already absent is no error.
    if (!picked.isEmpty())
        return replaceFileContents(path, picked);
    QFile stale(path);
    if (stale.exists() && !stale.remove())
        return stale.errorString();
    return QString();
}

} // namespace picker
