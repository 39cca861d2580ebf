#include "PickRun.h"

#include "CategoryCatalogue.h"
#include "ReplaceFileContents.h"
#include "SatellitePicks.h"
#include "TextLines.h"

#include <QFile>
#include <QFileInfo>

namespace picker {

PickRun::PickRun(ProgramFolder folder) : folder_(std::move(folder)) {}

CategoryRunReport PickRun::run()
{
    CategoryRunReport report(folder_.path());
    for (int category = 0; category < CategoryCatalogue::RowCount; ++category) {
        const QString input = folder_.file(CategoryCatalogue::elementFileName(category));
        if (!QFileInfo::exists(input)) {
            report.skip(CategoryCatalogue::elementFileName(category));
            continue;
        }
        QString error;
        std::optional<QByteArray> bytes = TextLines::readBytes(input, &error);
        if (!bytes) {
            report.fail(QStringLiteral("read"), input, error);
            break;
        }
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
    if (!picked.isEmpty())
        return replaceFileContents(path, picked);
    QFile stale(path);
    if (stale.exists() && !stale.remove())
        return stale.errorString();
    return QString();
}

} // namespace picker
