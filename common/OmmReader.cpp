/*
 * Turns the body of an answer into OmmRecord values handed one at a time to a callback. read()
 * drops a UTF-8 byte order mark and surrounding blanks, lets formOf() choose between a JSON array
 * and a CSV table with a header row, and passes the text to readCsv() or JsonArrayReader. Plain
 * fields and strings without escapes are handed over as QByteArray::fromRawData views into the
 * body, so a value kept after the call still points into it. JSON stops at the first fault and
 * returns it in the Result, while CSV puts each row's fault in record.fault and goes on.
 */
#include "OmmReader.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <vector>

namespace {
// The three bytes are the UTF-8 byte order mark; dropping them lets a body that starts with one
// still begin with '[' or its header.
QByteArrayView withoutByteOrderMark(QByteArrayView body)
{
    return body.startsWith("\xEF\xBB\xBF") ? body.sliced(3) : body;
}

// Only ASCII space, tab and the two line-end bytes count as blanks; a form feed or a non-breaking
// space is kept as content.
bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Narrows the view without copying; an all-blank text becomes an empty view.
QByteArrayView trimmed(QByteArrayView text)
{
    while (!text.isEmpty() && isBlank(text.front()))
        text = text.sliced(1);
    while (!text.isEmpty() && isBlank(text.back()))
        text.chop(1);
    return text;
}

// RFC 4180 records: fields split at commas, a quoted field may hold commas, doubled quotes and
// line ends. A field without quotes is handed over as a view of the answer, not a copy.
class CsvRecords
{
public:
    // Only the view is held, so the text must outlive the reader and every field it hands over.
    explicit CsvRecords(QByteArrayView text) : text_(text) {}

    bool atEnd() const { return at_ >= text_.size(); }

    // Reads the next record, handing each field to take(column, text); sets unclosed when a
    // quoted field runs to the end. Returns the number of fields.
    template <typename Take>
    qsizetype next(bool& unclosed, Take take)
    {
        unclosed = false;
        qsizetype column = 0;
        for (;;) {
            QByteArray field;
            if (at_ < text_.size() && text_[at_] == '"')
                field = quoted(unclosed);
            else
                field = plain();
            take(column++, field);
            if (at_ < text_.size() && text_[at_] == ',') {
                ++at_;
                continue;
            }
            // "\r\n", a lone "\r" and a lone "\n" each end a record.
            if (at_ < text_.size() && text_[at_] == '\r')
                ++at_;
            if (at_ < text_.size() && text_[at_] == '\n')
                ++at_;
            // Each field leaves at_ on a comma, a line end or the end, so the loop always moves
            // on; a trailing comma gives one more empty field, so "a," counts 2.
            return column;
        }
    }

private:
    QByteArray plain()
    {
        const qsizetype start = at_;
        while (at_ < text_.size() && text_[at_] != ',' && text_[at_] != '\r' && text_[at_] != '\n')
            ++at_;
        return QByteArray::fromRawData(text_.data() + start, at_ - start);
    }

    QByteArray quoted(bool& unclosed)
    {
        // Steps over the opening quote.
        ++at_;
        // Most quoted fields (names with a comma or none) hold no doubled quote and end at their
        // closing quote: those are views of the answer too.
        const qsizetype first = at_;
        // The fast path needs the first quote after the opening one to be followed by a comma, a
        // line end or the end: "\"Doe, J\",5" gives the view "Doe, J", while "\"a\"\"b\"" has a
        // quote after it and takes the loop below.
        const qsizetype closing = text_.indexOf('"', first);
        if (closing >= 0 && (closing + 1 >= text_.size() || text_[closing + 1] == ',' ||
                             text_[closing + 1] == '\r' || text_[closing + 1] == '\n')) {
            at_ = closing + 1;
            return QByteArray::fromRawData(text_.data() + first, closing - first);
        }
        QByteArray field;
        for (;;) {
            const qsizetype start = at_;
            while (at_ < text_.size() && text_[at_] != '"')
                ++at_;
            // Copies the run up to the next quote; a doubled quote then adds a single '"' and the
            // loop goes on.
            field.append(text_.sliced(start, at_ - start));
            // With no closing quote the field runs to the end of the text; what was read is still
            // returned, and the flag makes the caller mark the row.
            if (at_ >= text_.size()) {
                unclosed = true;
                return field;
            }
            ++at_;
            if (at_ < text_.size() && text_[at_] == '"') {
                field += '"';
                ++at_;
                continue;
            }
            // Anything between the closing quote and the next comma belongs to the field too.
            const QByteArray rest = plain();
            // So "\"ab\"cd,x" reads its first field as "abcd".
            field.append(rest);
            return field;
        }
    }

    QByteArrayView text_;
    qsizetype at_ = 0;
};

// The value without blanks around it: the value itself, which may be a view of the answer, as
// nearly every value has none; a copy otherwise.
QByteArray trimmedValue(const QByteArray& value)
{
    const QByteArrayView text = trimmed(value);
    // Equal sizes mean nothing was trimmed, so the original, possibly a view, is returned without
    // a copy.
    return text.size() == value.size() ? value : text.toByteArray();
}

OmmReader::Result readCsv(QByteArrayView text, const std::function<void(const OmmRecord&)>& take)
{
    CsvRecords records(text);
    bool unclosed = false;
    // Holds one entry per header column: the key it names, or none for a name keyNamed() does not
    // know.
    std::vector<std::optional<OmmKey>> keyOfColumn;
    // The header's field count is the row width every later row is held to.
    const qsizetype headerFields = records.next(unclosed, [&](qsizetype, const QByteArray& name) {
        keyOfColumn.push_back(OmmRecord::keyNamed(trimmed(name)));
    });
    // One record for every row: each row sets every key the header names, present or not.
    OmmRecord record;
    // The record is reused across rows, so each key the header names must be set or reset in every
    // row, or a value from the row before would stay.
    while (!records.atEnd()) {
        record.fault.clear();
        bool blank = true;
        const qsizetype fields =
            records.next(unclosed, [&](qsizetype column, const QByteArray& field) {
                // Fields past the header's width are ignored, and a longer row draws no fault.
                if (column >= headerFields)
                    return;
                QByteArray value = trimmedValue(field);
                // Stays true only while every field within the header's width is empty after
                // trimming.
                blank = blank && value.isEmpty();
                if (const std::optional<OmmKey> key = keyOfColumn[static_cast<size_t>(column)]) {
                    // An empty value resets the key, so the record shows it absent rather than
                    // empty.
                    if (value.isEmpty())
                        record[*key].reset();
                    else
                        record[*key] = std::move(value);
                }
            });
        // A short row resets the keys of the columns it lacks.
        for (qsizetype column = fields; column < headerFields; ++column) {
            if (const std::optional<OmmKey> key = keyOfColumn[static_cast<size_t>(column)])
                record[*key].reset();
        }
        // An empty line reads as one empty field: "\r\n" gives fields 1 and blank true and is
        // skipped; so is an empty row of a one-column table.
        if (fields == 1 && blank && !unclosed)
            continue; // a blank line, as at the end of many answers
        // A row with an unclosed quote is still handed over, marked; since that field took the
        // rest of the text, it is the last row.
        if (unclosed)
            record.fault = QCoreApplication::translate("OmmReader",
                                                       "a quoted field of the row is never closed");
        else if (fields < headerFields)
            record.fault =
                (fields == 1 ? QCoreApplication::translate(
                                   "OmmReader", "the row has 1 field where the header names %1")
                             : QCoreApplication::translate(
                                   "OmmReader", "the row has %n fields where the header names %1",
                                   nullptr, int(fields)))
                    .arg(headerFields);
        take(record);
    }
    // The CSV result never carries a fault of its own; faults travel with each row.
    return {OmmReader::Form::Csv, QString()};
}

// The JSON the site answers with: one array of flat objects whose values are strings, numbers,
// true, false or null. A number is kept as the text it is written in.
class JsonArrayReader
{
public:
    // take_ is held by reference, so the function must outlive the reader; read() builds the
    // reader and uses it within one call.
    JsonArrayReader(QByteArrayView text, const std::function<void(const OmmRecord&)>& take)
        : text_(text), take_(take)
    {}

    // Empty when the whole text was read; else what went wrong, and where.
    QString read()
    {
        // An empty array "[]" is accepted, and each object is handed to take_ as it closes, so
        // records before a fault have already been delivered.
        if (!expect('['))
            return fault_;
        skipBlanks();
        if (peek() == ']') {
            ++at_;
        } else {
            for (;;) {
                OmmRecord record;
                if (!object(record))
                    return fault_;
                take_(record);
                skipBlanks();
                if (peek() == ',') {
                    ++at_;
                    continue;
                }
                // After a comma, object() must find '{', so a trailing comma as in "[{},]" fails
                // with "'{' expected".
                if (!expect(']'))
                    return fault_;
                break;
            }
        }
        skipBlanks();
        // Any text but blanks after ']' is a fault, though all the records have already been
        // taken.
        if (at_ != text_.size())
            fail(QCoreApplication::translate("OmmReader", "text after the end of the array"));
        return fault_;
    }

private:
    // The '\0' returned at the end matches no expected character, so take() then reports that the
    // text ends early.
    char peek() const { return at_ < text_.size() ? text_[at_] : '\0'; }

    void skipBlanks()
    {
        while (at_ < text_.size() && isBlank(text_[at_]))
            ++at_;
    }

    bool fail(const QString& what)
    {
        // Only the first fault is kept, with the byte offset at which reading stood then;
        // returning false lets callers write return fail(...).
        if (fault_.isEmpty())
            fault_ = QCoreApplication::translate("OmmReader", "%1 at byte %2").arg(what).arg(at_);
        return false;
    }

    bool expect(char c)
    {
        skipBlanks();
        return take(c);
    }

    bool take(char c)
    {
        if (peek() != c)
            return fail(at_ == text_.size()
                            ? QCoreApplication::translate("OmmReader", "the text ends early")
                            : QCoreApplication::translate("OmmReader", "'%1' expected")
                                  .arg(QLatin1Char(c)));
        ++at_;
        return true;
    }

    // An empty object gives a record with no keys; names keyNamed() does not know and null values
    // are skipped, and a repeated name overwrites the earlier value.
    bool object(OmmRecord& record)
    {
        if (!expect('{'))
            return false;
        skipBlanks();
        if (peek() == '}') {
            ++at_;
            return true;
        }
        for (;;) {
            skipBlanks();
            QByteArray name;
            if (!string(name) || !expect(':'))
                return false;
            std::optional<QByteArray> value;
            if (!scalar(value))
                return false;
            if (const std::optional<OmmKey> key = OmmRecord::keyNamed(name); key && value)
                record[*key] = std::move(value);
            skipBlanks();
            if (peek() == ',') {
                ++at_;
                continue;
            }
            return expect('}');
        }
    }

    bool scalar(std::optional<QByteArray>& value)
    {
        skipBlanks();
        const char c = peek();
        if (c == '"') {
            QByteArray text;
            if (!string(text))
                return false;
            // A string that is blank after trimming leaves the value empty, so the key stays
            // unset, as an empty CSV field does.
            if (!trimmed(text).isEmpty())
                value = trimmedValue(text);
            return true;
        }
        for (const char* word : {"true", "false", "null"}) {
            if (text_.sliced(at_).startsWith(word)) {
                at_ += qstrlen(word);
                // true and false are kept as their words; null leaves the value empty.
                if (word[0] != 'n')
                    value = QByteArray(word);
                return true;
            }
        }
        const qsizetype start = at_;
        // A number is taken as the run of these characters, unchecked against JSON's number rules,
        // and kept as written: 1.5e3 stays "1.5e3".
        while (at_ < text_.size() && QByteArrayView("+-.0123456789eE").contains(text_[at_]))
            ++at_;
        if (at_ == start)
            return fail(c == '{' || c == '['
                            ? QCoreApplication::translate("OmmReader", "a nested value")
                            : QCoreApplication::translate("OmmReader", "a value expected"));
        value = QByteArray::fromRawData(text_.data() + start, at_ - start);
        return true;
    }

    bool string(QByteArray& text)
    {
        if (!take('"'))
            return false;
        // Most strings hold no escape: those are views of the answer.
        const qsizetype start = at_;
        // The fast path scans up to a quote, a backslash or a control byte; ending at a quote
        // means no escape, so the string is a view.
        while (at_ < text_.size() && text_[at_] != '"' && text_[at_] != '\\' &&
               static_cast<unsigned char>(text_[at_]) >= 0x20)
            ++at_;
        if (at_ < text_.size() && text_[at_] == '"') {
            text = QByteArray::fromRawData(text_.data() + start, at_ - start);
            ++at_;
            return true;
        }
        // Otherwise the run so far is copied and the rest is decoded byte by byte; bytes of 0x80
        // and above, UTF-8 text, pass through unchanged.
        text = text_.sliced(start, at_ - start).toByteArray();
        while (at_ < text_.size()) {
            const char c = text_[at_++];
            if (c == '"')
                return true;
            if (static_cast<unsigned char>(c) < 0x20)
                return fail(
                    QCoreApplication::translate("OmmReader", "a control character in a string"));
            if (c != '\\') {
                text += c;
                continue;
            }
            // A backslash as the last byte falls through to "the text ends early".
            if (at_ >= text_.size())
                break;
            const char escaped = text_[at_++];
            switch (escaped) {
            case '"':
            case '\\':
            case '/':
                text += escaped;
                break;
            case 'b':
                text += '\b';
                break;
            case 'f':
                text += '\f';
                break;
            case 'n':
                text += '\n';
                break;
            case 'r':
                text += '\r';
                break;
            case 't':
                text += '\t';
                break;
            case 'u':
                if (!unicodeEscape(text))
                    return false;
                break;
            default:
                return fail(QCoreApplication::translate("OmmReader", "an unknown escape"));
            }
        }
        return fail(QCoreApplication::translate("OmmReader", "the text ends early"));
    }

    // \uXXXX, a pair of them for a character outside the first plane.
    bool unicodeEscape(QByteArray& text)
    {
        char16_t units[2] = {0, 0};
        int count = 0;
        for (;;) {
            bool ok = false;
            // Fewer than four bytes left leave ok false, so a cut-off escape is a fault and not a
            // read past the end.
            const uint unit = at_ + 4 <= text_.size()
                                  ? QByteArray(text_.sliced(at_, 4).data(), 4).toUInt(&ok, 16)
                                  : 0;
            if (!ok)
                return fail(QCoreApplication::translate("OmmReader", "a broken \\u escape"));
            at_ += 4;
            units[count++] = static_cast<char16_t>(unit);
            const bool highSurrogate = unit >= 0xD800 && unit < 0xDC00;
            if (count == 1 && highSurrogate && text_.sliced(at_).startsWith("\\u")) {
                at_ += 2;
                continue;
            }
            break;
        }
        text += QString::fromUtf16(units, count).toUtf8();
        return true;
    }

    QByteArrayView text_;
    const std::function<void(const OmmRecord&)>& take_;
    qsizetype at_ = 0;
    QString fault_;
};

// The first line, up to its line end.
QByteArrayView firstLine(QByteArrayView text)
{
    // Stops at the first CR or LF, so the header is judged on its first line only.
    qsizetype end = 0;
    while (end < text.size() && text[end] != '\r' && text[end] != '\n')
        ++end;
    return text.first(end);
}
} // namespace

OmmReader::Form OmmReader::formOf(QByteArrayView body)
{
    const QByteArrayView text = trimmed(withoutByteOrderMark(body));
    // A leading '[' is enough for JSON; anything wrong inside is reported by the reader rather
    // than making the body NotOmm.
    if (text.startsWith('['))
        return Form::Json;
    // A header row names the keys, each a field of its own; a page that mentions one does not.
    const QByteArrayView header = firstLine(text);
    // A body without a comma in its first line, a one-column table included, is never taken as
    // CSV.
    if (!header.contains(','))
        return Form::NotOmm;
    for (const QByteArray& name : header.toByteArray().split(',')) {
        QByteArrayView field = trimmed(name);
        // Drops one pair of surrounding quotes; names are split at every comma, quoted or not.
        if (field.size() >= 2 && field.startsWith('"') && field.endsWith('"'))
            field = field.sliced(1, field.size() - 2);
        const std::optional<OmmKey> key = OmmRecord::keyNamed(field);
        if (key == OmmKey::NoradCatId || key == OmmKey::ObjectName)
            return Form::Csv;
    }
    return Form::NotOmm;
}

OmmReader::Result OmmReader::read(QByteArrayView body,
                                  const std::function<void(const OmmRecord&)>& take)
{
    // The mark and blanks are removed here as well as in formOf(), so the readers get the same
    // text formOf() judged.
    const QByteArrayView text = trimmed(withoutByteOrderMark(body));
    switch (formOf(text)) {
    case Form::Csv:
        return readCsv(text, take);
    case Form::Json:
        return {Form::Json, JsonArrayReader(text, take).read()};
    case Form::NotOmm:
        break;
    }
    // A body in neither form yields a default Result and no call to take.
    return {};
}
