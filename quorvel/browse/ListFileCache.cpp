/*
 * Gives a list file's lines with catalogue numbers in their shown form: the bytes are read on each
 * call, but they are split and converted again only when they differ from the kept copy.
 */
#include "ListFileCache.h"

#include "CatalogueNumber.h"

#include "TextLines.h"

std::optional<QStringList> ListFileCache::lines(const QString& path)
{
    std::optional<QByteArray> bytes = TextLines::readBytes(path);
    if (!bytes) {
        // A file that cannot be read is dropped from the cache, so if it reappears with the same
        // bytes it is split again.
        files_.remove(path);
        return std::nullopt;
    }
    auto kept = files_.find(path);
    if (kept == files_.end() || kept->bytes != *bytes) {
        QStringList lines = TextLines::split(*bytes);
        for (QString& line : lines)
            line = CatalogueNumber::shownInEntry(line);
        kept = files_.insert(path, {*bytes, lines});
    }
    return kept->lines;
}
