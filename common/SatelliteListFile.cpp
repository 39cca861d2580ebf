/*
 * Builds satellite list files and reads their titles back. contents writes the lead-in and the
 * title, then the pick lines, each ended by CR LF. titleOf recovers that title from the lines read
 * back, so a file written here yields its own title.
 */
#include "SatelliteListFile.h"

#include "CollapseAdjacentDuplicates.h"
#include "SpaceTrim.h"
#include "TextLines.h"

#include <QFileInfo>

namespace {
// One CR, then CR LF: read back, two empty lines before the title.
const QByteArray LeadIn = QByteArrayLiteral("\r\r\n");
} // namespace

QString SatelliteListFile::titleOf(QStringList lines)
{
    CollapseAdjacentDuplicates(lines);
    if (!lines.isEmpty() && trimSpaces(lines.first()).isEmpty())
        lines.removeFirst();
    return lines.value(0);
}

std::optional<QString> SatelliteListFile::titleOfFile(const QString& path, QString* error)
{
    // A missing file counts as untitled and gives an empty title, unlike an unreadable one.
    if (!QFileInfo::exists(path))
        return QString();
    std::optional<QStringList> lines = TextLines::readFile(path, error);
    if (!lines)
        return std::nullopt;
    return titleOf(std::move(*lines));
}

QByteArray SatelliteListFile::contents(const QString& title, QByteArrayView pickLines)
{
    QByteArray list = LeadIn + TextLines::encodeLine(title) + "\r\n";
    list.reserve(list.size() + pickLines.size() + 2);
    for (const QByteArrayView line : TextLines::splitBytes(pickLines)) {
        list += line;
        list += "\r\n";
    }
    return list;
}
