#include "SearchCategoryFiles.h"

#include "CatalogueNumber.h"
#include "CategoryCatalogue.h"
#include "TextLines.h"

#include <QByteArrayMatcher>
#include <QDir>
#include <QStringBuilder>
#include <algorithm>
#include <optional>

namespace {
bool isLineEnd(char c)
{
    return c == '\r' || c == '\n';
}

bool isAscii(QByteArrayView bytes)
{
    unsigned char seen = 0;
    for (const char c : bytes)
        seen |= static_cast<unsigned char>(c);
    return seen < 0x80;
}

// Copies the bytes with the ASCII capitals lowered, reusing `lowered`'s storage from file to
// file. True when every byte is ASCII.
bool lowerAscii(QByteArrayView bytes, QByteArray& lowered)
{
    lowered.resize(bytes.size());
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
    auto* out = reinterpret_cast<unsigned char*>(lowered.data());
    unsigned char seen = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const unsigned char c = in[i];
        seen |= c;
        out[i] =
            static_cast<unsigned char>(c - 'A') < 26 ? static_cast<unsigned char>(c | 0x20) : c;
    }
    return seen < 0x80;
}

// The search text in lower case. When that is ASCII, an ASCII line holds it exactly when the
// line's ASCII-lowered bytes do, so lines need no decoding to be tested; and no ASCII line can
// hold a text that is not ASCII.
class LowerCaseText
{
public:
    // A six-digit number is sought in the letter form the satellite lists hold it in.
    explicit LowerCaseText(const QString& searchText)
        : text_(CatalogueNumber::letterFormOf(searchText.trimmed()).value_or(searchText).toLower())
    {
        ascii_ =
            std::all_of(text_.cbegin(), text_.cend(), [](QChar c) { return c.unicode() < 0x80; });
        if (ascii_)
            bytes_.setPattern(text_.toLatin1());
    }

    // Whether matches may be sought across a whole file of ASCII lines at once: a match can
    // then never span a line end, and every line it lies in is a hit.
    bool findableAcrossLines() const
    {
        return ascii_ && !text_.isEmpty() && !text_.contains(QLatin1Char('\r')) &&
               !text_.contains(QLatin1Char('\n'));
    }
    qsizetype size() const { return text_.size(); }
    // The first match at or after `from` in ASCII-lowered bytes, or -1.
    qsizetype findIn(const QByteArray& lowered, qsizetype from) const
    {
        return bytes_.indexIn(lowered.constData(), lowered.size(), from);
    }
    bool inLoweredAscii(QByteArrayView lowered) const
    {
        return ascii_ && bytes_.indexIn(lowered.data(), lowered.size()) >= 0;
    }
    bool inDecoded(const QString& line) const { return line.toLower().contains(text_); }

private:
    QString text_;
    bool ascii_ = false;
    QByteArrayMatcher bytes_;
};

class FileSearch
{
public:
    FileSearch(const QByteArray& bytes, const QByteArray& lowered, const QString& fileName, int row,
               QList<SearchHit>& hits)
        : bytes_(bytes), lowered_(lowered), prefix_(fileName + QLatin1Char(' ')), row_(row),
          hits_(hits)
    {}

    // Jumps from match to match, decoding only the lines they lie in.
    void acrossLines(const LowerCaseText& text)
    {
        const char* const data = bytes_.constData();
        const qsizetype size = bytes_.size();
        qsizetype at = 0;
        while ((at = text.findIn(lowered_, at)) >= 0) {
            qsizetype begin = at;
            while (begin > 0 && !isLineEnd(data[begin - 1]))
                --begin;
            qsizetype end = at + text.size();
            while (end < size && !isLineEnd(data[end]))
                ++end;
            hits_.append({prefix_ % CatalogueNumber::shownInEntry(
                                        QString(QLatin1String(data + begin, end - begin))),
                          row_});
            at = end;
        }
    }

    void lineByLine(const LowerCaseText& text)
    {
        for (const QByteArrayView line : TextLines::splitBytes(bytes_)) {
            if (isAscii(line)) {
                const qsizetype offset = line.data() - bytes_.constData();
                if (text.inLoweredAscii(QByteArrayView(lowered_).sliced(offset, line.size())))
                    hits_.append(
                        {prefix_ % CatalogueNumber::shownInEntry(QString(QLatin1String(line))),
                         row_});
            } else {
                const QString decoded = TextLines::decodeLine(line);
                if (text.inDecoded(decoded))
                    hits_.append({prefix_ % CatalogueNumber::shownInEntry(decoded), row_});
            }
        }
    }

private:
    const QByteArray& bytes_;
    const QByteArray& lowered_;
    const QString prefix_;
    const int row_;
    QList<SearchHit>& hits_;
};
} // namespace

QList<SearchHit> SearchCategoryFiles(const QString& searchText, const QString& folder)
{
    const LowerCaseText text(searchText);
    const QDir dir(folder);
    QList<SearchHit> hits;
    QByteArray lowered;
    for (int row = 0; row < CategoryCatalogue::RowCount; ++row) {
        const QString name = CategoryCatalogue::textFileName(row);
        const std::optional<QByteArray> bytes = TextLines::readBytes(dir.filePath(name));
        if (!bytes)
            continue;
        const bool ascii = lowerAscii(*bytes, lowered);
        FileSearch search(*bytes, lowered, name, row, hits);
        if (ascii && text.findableAcrossLines())
            search.acrossLines(text);
        else
            search.lineByLine(text);
    }
    return hits;
}
