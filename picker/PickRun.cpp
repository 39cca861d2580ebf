#include "PickRun.h"

#include "CategoryCatalogue.h"
#include "TextLines.h"

#include <QFile>
#include <QFileInfo>

namespace picker {

namespace {
// Characters 3 to 7 of a set's line 2: the catalog number.
constexpr qsizetype CatalogNumberStart = 2;
constexpr qsizetype CatalogNumberLength = 5;
// Line 1 and line 2 of an element set are 69 characters long.
constexpr qsizetype ElementLineLength = 69;
} // namespace

PickRun::PickRun(ProgramFolder folder) : folder_(std::move(folder)) {}

bool PickRun::IsNameLine(QByteArrayView line)
{
    // Names may well begin with a digit ("2015-049G"): an element line is known by its line
    // number, a blank and its full length.
    const bool elementLine =
        line.size() >= ElementLineLength && (line.startsWith("1 ") || line.startsWith("2 "));
    return !elementLine;
}

CategoryRunReport PickRun::run()
{
    CategoryRunReport report;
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
    }
    return report;
}

QString PickRun::sorting(int category)
{
    QByteArray picked;
    const qsizetype count = workList_.size();
    for (qsizetype j = 0; j < count; ++j) {
        const QByteArrayView line = workList_.at(j);
        if (!IsNameLine(line))
            continue;
        if (j + 2 < count) {
            const QByteArrayView line2 = workList_.at(j + 2);
            if (line2.size() > CatalogNumberStart)
                picked += line2.sliced(CatalogNumberStart)
                              .first(qMin(CatalogNumberLength, line2.size() - CatalogNumberStart));
        }
        picked += ' ';
        picked += line;
        picked += "\r\n";
    }
    workList_.clear();
    input_.clear();
    if (picked.isEmpty())
        return QString();

    // One append for the whole category: the same bytes as one append per line.
    QFile pick(folder_.file(CategoryCatalogue::pickFileName(category)));
    if (!pick.open(QIODevice::WriteOnly | QIODevice::Append) ||
        pick.write(picked) != picked.size() || !pick.flush())
        return pick.errorString();
    return QString();
}

} // namespace picker
