#include "SearchCategoryFiles.h"

#include "CatalogueNumber.h"
#include "CategoryCatalogue.h"
#include "TextLines.h"

#include <QDir>
#include <QtAlgorithms>
#include <QtEndian>
#include <algorithm>
#include <cstring>
#include <optional>

// The files are searched as bytes. The satellite lists are ASCII but for the odd name, and a line
// of ASCII holds the lower-cased search text exactly when its bytes do with their capitals
// lowered: such lines are never decoded but for the hits. A line that is not ASCII is decoded as
// every line is read (UTF-8, else Latin-1) and compared in lower case, as letters outside ASCII
// may lower to ASCII ones (the Kelvin sign to "k").
namespace {
bool isLineEnd(char c)
{
    return c == '\r' || c == '\n';
}

bool isLetter(unsigned char lowerByte)
{
    return lowerByte >= 'a' && lowerByte <= 'z';
}

constexpr quint64 EveryByte = 0x0101010101010101;
constexpr quint64 HighBits = 0x8080808080808080;

// Eight bytes at a time: the word holds the byte at `at + i` in bits 8i to 8i + 7 whatever the
// machine's byte order.
quint64 wordAt(const char* at)
{
    return qFromLittleEndian<quint64>(at);
}

// The high bit of each byte of the word that is zero, and no other bit.
quint64 zeroBytes(quint64 word)
{
    constexpr quint64 LowBits = ~HighBits;
    return ~(((word & LowBits) + LowBits) | word | LowBits);
}

quint64 lineEndBytes(quint64 word)
{
    return zeroBytes(word ^ EveryByte * '\r') | zeroBytes(word ^ EveryByte * '\n');
}

// The bytes of the word that are the small letter given or its capital: with the case bit set,
// a capital reads as its small letter and no other byte does.
quint64 letterBytes(quint64 word, unsigned char letter)
{
    return zeroBytes((word | EveryByte * 0x20) ^ EveryByte * letter);
}

int firstByteOf(quint64 bytes)
{
    return static_cast<int>(qCountTrailingZeroBits(bytes) / 8);
}

int lastByteOf(quint64 bytes)
{
    return 7 - static_cast<int>(qCountLeadingZeroBits(bytes) / 8);
}

// The first byte at or after `at` that is not ASCII, or `end`.
const char* firstNonAscii(const char* at, const char* end)
{
    for (; end - at >= 32; at += 32) {
        if (((wordAt(at) | wordAt(at + 8) | wordAt(at + 16) | wordAt(at + 24)) & HighBits) != 0)
            break;
    }
    while (at < end && static_cast<unsigned char>(*at) < 0x80)
        ++at;
    return at;
}

// The first byte at or after `at` that is the small letter given or its capital, or nullptr.
const char* findLetter(const char* at, const char* end, unsigned char letter)
{
    for (; end - at >= 8; at += 8) {
        if (const quint64 found = letterBytes(wordAt(at), letter))
            return at + firstByteOf(found);
    }
    for (; at < end; ++at) {
        if ((static_cast<unsigned char>(*at) | 0x20) == letter)
            return at;
    }
    return nullptr;
}

// Where the line that `at` lies in starts, looking back no further than `limit`.
const char* lineStart(const char* at, const char* limit)
{
    for (; at - limit >= 8; at -= 8) {
        if (const quint64 ends = lineEndBytes(wordAt(at - 8)))
            return at - 8 + lastByteOf(ends) + 1;
    }
    while (at > limit && !isLineEnd(at[-1]))
        --at;
    return at;
}

// Where the line that `at` lies in ends, looking no further than `limit`.
const char* lineEnd(const char* at, const char* limit)
{
    for (; limit - at >= 8; at += 8) {
        if (const quint64 ends = lineEndBytes(wordAt(at)))
            return at + firstByteOf(ends);
    }
    while (at < limit && !isLineEnd(*at))
        ++at;
    return at;
}

// The search text in lower case, as each line is compared in lower case.
class SearchText
{
public:
    // A six-digit number is sought in the letter form the satellite lists hold it in.
    explicit SearchText(const QString& searchText)
        : text_(CatalogueNumber::letterFormOf(searchText.trimmed()).value_or(searchText).toLower())
    {
        // No ASCII line holds a text that is not ASCII, nor any line a line end.
        const bool ascii =
            std::all_of(text_.cbegin(), text_.cend(), [](QChar c) { return c.unicode() < 0x80; });
        if (!ascii || text_.contains(QLatin1Char('\r')) || text_.contains(QLatin1Char('\n')))
            return;
        bytes_ = text_.toLatin1();
        caseBits_.fill(0, bytes_.size());
        for (qsizetype i = 0; i < bytes_.size(); ++i) {
            if (isLetter(static_cast<unsigned char>(bytes_[i])))
                caseBits_[i] = 0x20;
        }
        anchor_ = rarestByte(bytes_);
    }

    bool isEmpty() const { return text_.isEmpty(); }
    bool inAsciiLines() const { return !bytes_.isEmpty(); }
    qsizetype size() const { return bytes_.size(); }
    bool inDecoded(const QString& line) const { return line.toLower().contains(text_); }

    // The first match in bytes of ASCII lines from `from` to `end`, or nullptr. Candidates are
    // found by one byte of the text, searched for as fast as the library can, then compared.
    const char* findIn(const char* from, const char* end) const
    {
        if (end - from < bytes_.size())
            return nullptr;
        const auto anchor = static_cast<unsigned char>(bytes_[anchor_]);
        // One past the last place the anchor byte of a whole match can lie.
        const char* const last = end - (bytes_.size() - anchor_) + 1;
        for (const char* at = from + anchor_; at < last; ++at) {
            at = isLetter(anchor) ? findLetter(at, last, anchor)
                                  : static_cast<const char*>(std::memchr(at, anchor, last - at));
            if (!at)
                return nullptr;
            if (matchesAt(at - anchor_))
                return at - anchor_;
        }
        return nullptr;
    }

private:
    // A byte matches the text's when it is the same with the text's case bit set in it: that
    // lowers a capital where the text has a letter, and leaves any other byte as it is.
    bool matchesAt(const char* at) const
    {
        const char* const bytes = bytes_.constData();
        const char* const caseBits = caseBits_.constData();
        const qsizetype size = bytes_.size();
        qsizetype i = 0;
        for (; size - i >= 8; i += 8) {
            if ((wordAt(at + i) | wordAt(caseBits + i)) != wordAt(bytes + i))
                return false;
        }
        for (; i < size; ++i) {
            if ((at[i] | caseBits[i]) != bytes[i])
                return false;
        }
        return true;
    }

    // The byte of the text least likely in a line, so that few candidates need comparing:
    // punctuation before a letter (two forms to look for), a letter before a digit (every line
    // opens with a number), anything before a blank.
    static qsizetype rarestByte(const QByteArray& bytes)
    {
        const auto rank = [](char c) {
            const auto byte = static_cast<unsigned char>(c);
            if (byte == ' ')
                return 3;
            if (byte >= '0' && byte <= '9')
                return 2;
            return isLetter(byte) ? 1 : 0;
        };
        qsizetype best = 0;
        for (qsizetype i = 1; i < bytes.size(); ++i) {
            if (rank(bytes[i]) < rank(bytes[best]))
                best = i;
        }
        return best;
    }

    QString text_;
    // The text as bytes where ASCII lines can hold it; empty otherwise.
    QByteArray bytes_;
    QByteArray caseBits_;
    qsizetype anchor_ = 0;
};

class FileSearch
{
public:
    FileSearch(QByteArrayView bytes, const QString& fileName, int row, QList<SearchHit>& hits)
        : bytes_(bytes), prefix_(fileName + QLatin1Char(' ')), row_(row), hits_(hits)
    {}

    void run(const SearchText& text)
    {
        if (text.isEmpty()) {
            for (const QByteArrayView line : TextLines::splitBytes(bytes_))
                appendDecoded(TextLines::decodeLine(line));
            return;
        }
        // Runs of ASCII lines searched as bytes, each line that is not ASCII decoded between.
        const char* const end = bytes_.data() + bytes_.size();
        for (const char* at = bytes_.data(); at < end;) {
            const char* const other = firstNonAscii(at, end);
            if (other == end) {
                if (text.inAsciiLines())
                    searchAsciiLines(text, at, end);
                break;
            }
            const char* const otherStart = lineStart(other, at);
            if (text.inAsciiLines())
                searchAsciiLines(text, at, otherStart);
            const char* const otherEnd = lineEnd(other, end);
            const QString decoded =
                TextLines::decodeLine(QByteArrayView(otherStart, otherEnd - otherStart));
            if (text.inDecoded(decoded))
                appendDecoded(decoded);
            at = otherEnd;
        }
    }

private:
    // Jumps from match to match, one hit for each line a match lies in.
    void searchAsciiLines(const SearchText& text, const char* from, const char* end)
    {
        while (const char* const match = text.findIn(from, end)) {
            const char* const start = lineStart(match, from);
            from = lineEnd(match + text.size(), end);
            appendAscii(QByteArrayView(start, from - start));
        }
    }

    // The hit's text made in one piece: the file's name, a blank and the line.
    void appendAscii(QByteArrayView line)
    {
        QString text(prefix_.size() + line.size(), Qt::Uninitialized);
        auto* to = reinterpret_cast<char16_t*>(text.data());
        std::memcpy(to, prefix_.utf16(), static_cast<size_t>(prefix_.size()) * sizeof(char16_t));
        to += prefix_.size();
        const auto* from = reinterpret_cast<const unsigned char*>(line.data());
        for (qsizetype i = 0; i < line.size(); ++i)
            to[i] = from[i];
        if (CatalogueNumber::opensWithLetterForm(QStringView(text).sliced(prefix_.size())))
            text = prefix_ + CatalogueNumber::shownInEntry(QString::fromLatin1(line));
        hits_.append({std::move(text), row_});
    }

    void appendDecoded(const QString& line)
    {
        hits_.append({prefix_ + CatalogueNumber::shownInEntry(line), row_});
    }

    const QByteArrayView bytes_;
    const QString prefix_;
    const int row_;
    QList<SearchHit>& hits_;
};
} // namespace

QList<SearchHit> SearchCategoryFiles(const QString& searchText, const QString& folder)
{
    const SearchText text(searchText);
    const QDir dir(folder);
    QList<SearchHit> hits;
    for (int row = 0; row < CategoryCatalogue::RowCount; ++row) {
        const QString name = CategoryCatalogue::textFileName(row);
        if (const std::optional<QByteArray> bytes = TextLines::readBytes(dir.filePath(name)))
            FileSearch(*bytes, name, row, hits).run(text);
    }
    return hits;
}
