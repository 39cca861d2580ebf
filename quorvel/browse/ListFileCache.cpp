#include "ListFileCache.h"

#include "TextLines.h"

std::optional<QStringList> ListFileCache::lines(const QString& path)
{
    std::optional<QByteArray> bytes = TextLines::readBytes(path);
    if (!bytes) {
        files_.remove(path);
        return std::nullopt;
    }
    auto kept = files_.find(path);
    if (kept == files_.end() || kept->bytes != *bytes)
        kept = files_.insert(path, {*bytes, TextLines::split(*bytes)});
    return kept->lines;
}
