/*
 * Reads and writes QSettings-style INI text by hand: parse turns each entry line into a Value
 * holding the unsplit text, its comma-split items and whether there was more than one, stored
 * under "group/key" passed through heldKey. read only guards the file before handing its bytes to
 * parse. The getters and setters go through the same heldKey, so names_ must be set before any key
 * is stored, which parse does first. toText walks the map back out with the escapes that
 * unescapedKey and unescapedValue undo.
 */
#include "IniFile.h"

#include "TextLines.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>

namespace {
const QString GeneralGroup = QStringLiteral("General");

bool isHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// A key or section name as written: "%XX" and "%UXXXX" stand for characters, "\" for "/".
QString unescapedKey(QByteArrayView key)
{
    QString result;
    QByteArray run;
    const auto flush = [&] {
        result += QString::fromUtf8(run);
        run.clear();
    };
    // Plain bytes gather in run and are decoded together, so a multi-byte UTF-8 character stays
    // whole; run is flushed before an escaped character so the order holds. E.g. "a%20b" gives "a
    // b", "%U00E9" gives "é", and a "%" without enough hex digits after it stays as it is.
    for (qsizetype i = 0; i < key.size();) {
        const char c = key[i];
        if (c == '\\') {
            run += '/';
            ++i;
            continue;
        }
        // Two hex digits follow "%", four follow "%U"; for any other character ok is false below
        // and the byte is copied.
        const qsizetype digitsAt = i + (i + 1 < key.size() && key[i + 1] == 'U' ? 2 : 1);
        const qsizetype digits = digitsAt == i + 2 ? 4 : 2;
        bool ok = c == '%' && digitsAt + digits <= key.size();
        const uint code = ok ? key.sliced(digitsAt, digits).toByteArray().toUInt(&ok, 16) : 0;
        if (!ok) {
            run += c;
            ++i;
            continue;
        }
        flush();
        result += QChar(char16_t(code));
        i = digitsAt + digits;
    }
    flush();
    return result;
}

// The reverse of unescapedKey: letters, digits, "_", "-" and "." stay, any other UTF-16 unit
// becomes "%XX" up to 0xFF or "%UXXXX" above, e.g. " " gives "%20" and "é" gives "%E9"; a
// surrogate pair becomes two "%U" escapes, which unescapedKey reads back unit by unit.
QByteArray escapedKey(const QString& key)
{
    QByteArray result;
    for (const QChar c : key) {
        const char16_t u = c.unicode();
        if (u == '/')
            result += '\\';
        else if ((u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') ||
                 u == '_' || u == '-' || u == '.')
            result += char(u);
        else if (u <= 0xFF)
            result += '%' + QByteArray::number(u, 16).rightJustified(2, '0').toUpper();
        else
            result += "%U" + QByteArray::number(u, 16).rightJustified(4, '0').toUpper();
    }
    return result;
}

// A value as written after "=": quotes and escapes resolved. With `split`, unquoted commas
// separate items and the spaces around them go; without, the commas stay as written. An
// unquoted ";" starts a comment.
QStringList unescapedValue(QByteArrayView value, bool split, bool* isList)
{
    // Each pair maps the letter after "\" to the character it stands for.
    static const char Escapes[][2] = {{'a', '\a'}, {'b', '\b'},  {'f', '\f'}, {'n', '\n'},
                                      {'r', '\r'}, {'t', '\t'},  {'v', '\v'}, {'"', '"'},
                                      {'?', '?'},  {'\'', '\''}, {'\\', '\\'}};
    QStringList items;
    QString item;
    QByteArray run;
    bool quoted = false;
    bool itemQuoted = false;
    // Trailing spaces of an unquoted item go, but not those that an escape or a quote made.
    qsizetype keep = 0;
    const auto flush = [&] {
        item += QString::fromUtf8(run);
        run.clear();
    };
    const auto skipSpaces = [&](qsizetype& i) {
        while (i < value.size() && (value[i] == ' ' || value[i] == '\t'))
            ++i;
    };
    const auto endItem = [&] {
        flush();
        if (!itemQuoted) {
            while (item.size() > keep && (item.back() == u' ' || item.back() == u'\t'))
                item.chop(1);
        }
        items << item;
        item.clear();
        keep = 0;
        itemQuoted = false;
    };
    qsizetype i = 0;
    skipSpaces(i);
    // With split, `a, "b,c" , d ;x` gives "a", "b,c" and "d": the quoted comma stays, the spaces
    // after a closing quote and after a comma are skipped, "d " loses its trailing space, and ";"
    // ends the value.
    while (i < value.size()) {
        const char c = value[i++];
        if (c == '\\') {
            // A "\" at the very end adds nothing.
            if (i == value.size())
                break;
            flush();
            const char e = value[i++];
            const auto known = std::find_if(std::begin(Escapes), std::end(Escapes),
                                            [e](const char* pair) { return pair[0] == e; });
            if (known != std::end(Escapes)) {
                item += QLatin1Char((*known)[1]);
            } else if ((e == 'x' && i < value.size() && isHexDigit(value[i])) ||
                       (e >= '0' && e <= '7')) {
                // Octal digits start at once, as in "\101" for "A" (1, then 1*8+0 = 8, then 8*8+1
                // = 65); "\x41" gives the same. A letter that is neither known nor starts a number
                // adds nothing.
                const bool hex = e == 'x';
                char16_t code = hex ? 0 : char16_t(e - '0');
                while (i < value.size() &&
                       (hex ? isHexDigit(value[i]) : value[i] >= '0' && value[i] <= '7')) {
                    const char d = value[i++];
                    code = hex ? char16_t(code * 16 + QByteArray(1, d).toUInt(nullptr, 16))
                               : char16_t(code * 8 + (d - '0'));
                }
                item += QChar(code);
            }
            // Everything up to here, escaped characters included, survives the trimming in
            // endItem, so `a\t` keeps its tab.
            keep = item.size();
        } else if (c == '"') {
            flush();
            quoted = !quoted;
            itemQuoted = true;
            if (!quoted)
                skipSpaces(i);
        } else if (c == ',' && !quoted && split) {
            endItem();
            skipSpaces(i);
        } else if (c == ';' && !quoted) {
            break;
        } else {
            run += c;
        }
    }
    // The last item is always added, even an empty one, so items is never empty and parse may take
    // its first entry.
    endItem();
    if (isList)
        *isList = items.size() > 1;
    return items;
}

// A string as QSettings writes it, quoted where a comma, ";", "=" or an edge space would
// otherwise change how it reads back.
QByteArray escapedString(const QString& text)
{
    QByteArray result;
    bool needsQuotes = false;
    // After a hex escape a hex digit is escaped too, as it would otherwise join the escape.
    bool escapeNextIfHex = false;
    // E.g. "\x01" followed by "a" is written "\x1\x61": unescaped, the reader would take "\x1a" as
    // one character. Since continue skips the reset, a whole run of hex digits after the escape is
    // escaped this way.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const char16_t u = c.unicode();
        if (u == ';' || u == ',' || u == '=')
            needsQuotes = true;
        if (escapeNextIfHex && u < 0x80 && isHexDigit(char(u))) {
            result += "\\x" + QByteArray::number(u, 16);
            continue;
        }
        escapeNextIfHex = false;
        switch (u) {
        case '\0':
            result += "\\0";
            escapeNextIfHex = true;
            break;
        case '\a':
            result += "\\a";
            break;
        case '\b':
            result += "\\b";
            break;
        case '\f':
            result += "\\f";
            break;
        case '\n':
            result += "\\n";
            break;
        case '\r':
            result += "\\r";
            break;
        case '\t':
            result += "\\t";
            break;
        case '\v':
            result += "\\v";
            break;
        case '"':
        case '\\':
            result += '\\';
            result += char(u);
            break;
        default:
            if (u <= 0x1F) {
                result += "\\x" + QByteArray::number(u, 16);
                escapeNextIfHex = true;
            } else {
                // A character outside the Basic Multilingual Plane is a pair of UTF-16 units,
                // encoded together: either unit alone has no UTF-8 form.
                const qsizetype units =
                    c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2
                                                                                               : 1;
                result += QStringView(text).sliced(i, units).toUtf8();
                i += units - 1;
            }
        }
    }
    // Only ";", "," or "=" anywhere, or a space at either edge, needs the quotes; quotes and
    // backslashes inside are already escaped.
    if (needsQuotes || (!result.isEmpty() && (result.front() == ' ' || result.back() == ' ')))
        result = '"' + result + '"';
    return result;
}

// "@" opens a typed value, so a text that starts with one is written with it doubled.
QString marked(const QString& text)
{
    // plainText undoes this when reading: "@@x" gives back "@x".
    return text.startsWith(QLatin1Char('@')) ? QLatin1Char('@') + text : text;
}

// Everything before the first "/": "a/b/c" is in group "a" with key "b/c"; a key without "/" has
// no group.
QString groupOf(const QString& key)
{
    const qsizetype slash = key.indexOf(QLatin1Char('/'));
    return slash < 0 ? QString() : key.left(slash);
}
} // namespace

IniFile IniFile::read(const QString& path, Status* status, Names names)
{
    const auto said = [status](Status s) {
        if (status)
            *status = s;
    };
    const QFileInfo info(path);
    if (!info.exists()) {
        said(Status::Missing);
        return {};
    }
    // Asked before opening: opening a pipe waits until something writes into it.
    if (!info.isFile()) {
        said(Status::NotAFile);
        return {};
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        said(Status::Unreadable);
        return {};
    }
    // Read up to one byte past the cap, so a file that grew since it was asked about still
    // reads no further.
    const QByteArray text = file.read(MaxBytes + 1);
    // A file of exactly MaxBytes reads; one byte more is TooLarge.
    if (text.size() > MaxBytes) {
        said(Status::TooLarge);
        return {};
    }
    // A read that fails after a good open counts as unreadable, not as an empty file.
    if (file.error() != QFileDevice::NoError) {
        said(Status::Unreadable);
        return {};
    }
    said(Status::Read);
    return parse(text, names);
}

IniFile IniFile::parse(QByteArrayView text, Names names)
{
    IniFile ini;
    ini.names_ = names;
    // Editors on some systems put a byte-order mark before the first section.
    if (text.startsWith("\xEF\xBB\xBF"))
        text = text.sliced(3);
    QString group;
    for (QByteArrayView line : TextLines::splitBytes(text)) {
        line = line.trimmed();
        if (line.isEmpty() || line.front() == ';' || line.front() == '#')
            continue;
        // A section without "]" takes the rest of the line as its name. "[general]" in any case
        // means no group, and "[%General]" is how a group literally named General is written.
        if (line.front() == '[') {
            const qsizetype close = line.indexOf(']');
            const QByteArrayView name = line.sliced(1, (close < 0 ? line.size() : close) - 1);
            if (name.compare("general", Qt::CaseInsensitive) == 0)
                group.clear();
            else if (name.compare("%general", Qt::CaseInsensitive) == 0)
                group = GeneralGroup;
            else
                group = unescapedKey(name);
            continue;
        }
        const qsizetype equals = line.indexOf('=');
        // No "=", or "=" as the first character and so no key: the line is passed over.
        if (equals <= 0)
            continue;
        const QString key = unescapedKey(line.first(equals).trimmed());
        const QByteArrayView written = line.sliced(equals + 1);
        Value value;
        // Read twice: split for list(), unsplit for text(), since one written value may be asked
        // for either way.
        value.items = unescapedValue(written, true, &value.isList);
        value.text = unescapedValue(written, false, nullptr).constFirst();
        // A key written twice keeps its last value, as insert replaces. The group prefix is part
        // of the held key, so case folding covers group names too.
        ini.values_.insert(ini.heldKey(group.isEmpty() ? key : group + QLatin1Char('/') + key),
                           value);
    }
    return ini;
}

QString IniFile::whyNotRead(Status status)
{
    switch (status) {
    case Status::Read:
        break;
    case Status::Missing:
        return QCoreApplication::translate("IniFile", "does not exist");
    case Status::Unreadable:
        return QCoreApplication::translate("IniFile", "cannot be read");
    case Status::NotAFile:
        return QCoreApplication::translate("IniFile", "is not a regular file");
    case Status::TooLarge:
        return QCoreApplication::translate("IniFile",
                                           "is larger than %1 KiB, which no settings file is")
            .arg(MaxBytes / 1024);
    }
    return QString();
}

// Setters and getters all pass through here, so with AnyCase "Net/Host" and "net/host" are one
// entry, and toText writes the folded form.
QString IniFile::heldKey(const QString& key) const
{
    return names_ == Names::AnyCase ? key.toCaseFolded() : key;
}

// In the map's sorted key order, each group once.
QStringList IniFile::groups() const
{
    QStringList groups;
    for (auto entry = values_.keyBegin(); entry != values_.keyEnd(); ++entry) {
        const QString group = groupOf(*entry);
        if (!group.isEmpty() && !groups.contains(group))
            groups << group;
    }
    return groups;
}

// Matches "@Name(...)" with anything between the brackets, newlines included; "@@..." has no
// letter after the first "@" and so counts as plain text.
QString IniFile::typeName(const QString& item)
{
    static const QRegularExpression Typed(QStringLiteral("^@([A-Za-z]+)\\(.*\\)$"),
                                          QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = Typed.match(item);
    return match.hasMatch() ? match.captured(1) : QString();
}

QString IniFile::plainText(const QString& item)
{
    return item.startsWith(QLatin1String("@@")) ? item.sliced(1) : item;
}

// A list value comes back as written, commas included, even if its items are typed; a single typed
// value such as "@ByteArray(ab)" gives nothing.
std::optional<QString> IniFile::text(const QString& key) const
{
    const auto value = values_.constFind(heldKey(key));
    if (value == values_.cend() || (!value->isList && !typeName(value->text).isEmpty()))
        return std::nullopt;
    return plainText(value->text);
}

std::optional<QStringList> IniFile::list(const QString& key) const
{
    const auto value = values_.constFind(heldKey(key));
    if (value == values_.cend())
        return std::nullopt;
    // toText writes an empty list as "@Invalid()", so it reads back as no items rather than as a
    // typed value.
    if (!value->isList && value->text == QLatin1String("@Invalid()"))
        return QStringList();
    QStringList items;
    for (const QString& item : value->items) {
        if (!typeName(item).isEmpty())
            return std::nullopt;
        items << plainText(item);
    }
    return items;
}

std::optional<QByteArray> IniFile::bytes(const QString& key) const
{
    const auto value = values_.constFind(heldKey(key));
    if (value == values_.cend() || value->isList || typeName(value->text) != u"ByteArray")
        return std::nullopt;
    // "@ByteArray(" is 11 characters and ")" one: "@ByteArray(ab)", 14 long, gives sliced(11, 2),
    // "ab". Escapes are already resolved, so each character up to 0xFF maps back to its byte.
    return value->text.sliced(11, value->text.size() - 12).toLatin1();
}

bool IniFile::contains(const QString& key) const
{
    return values_.contains(heldKey(key));
}

void IniFile::setText(const QString& key, const QString& value)
{
    // A single value is also its own one-item list, so list() finds it.
    values_.insert(heldKey(key), {value, {value}, false});
}

void IniFile::setList(const QString& key, const QStringList& items)
{
    // The text is the items joined with ", ", as text() would see them; isList is true even for
    // one item.
    values_.insert(heldKey(key), {items.join(QLatin1String(", ")), items, true});
}

QByteArray IniFile::toText() const
{
    // Entries without a group come first under [General], then each group in sorted order;
    // [General] is written only when some key has no group.
    QStringList order = groups();
    order.prepend(QString());
    QByteArray result;
    for (const QString& group : order) {
        if (group.isEmpty() &&
            std::none_of(values_.keyBegin(), values_.keyEnd(),
                         [](const QString& key) { return groupOf(key).isEmpty(); }))
            continue;
        // A blank line between sections.
        if (!result.isEmpty())
            result += '\n';
        result += '[' + (group.isEmpty() ? QByteArray("General") : escapedKey(group)) + "]\n";
        for (auto entry = values_.cbegin(); entry != values_.cend(); ++entry) {
            if (groupOf(entry.key()) != group)
                continue;
            // The group and its "/" are cut off; a deeper key such as "b/c" is written "b\c".
            const QString key =
                group.isEmpty() ? entry.key() : entry.key().sliced(group.size() + 1);
            result += escapedKey(key) + '=';
            if (!entry->isList) {
                // E.g. "@x" goes out as "@@x" and "x,y" as "\"x,y\"": keys "a" = "1" and
                // "net/host" = "x,y" give "[General]", "a=1", a blank line, "[net]",
                // "host=\"x,y\"".
                result += escapedString(marked(entry->text));
            } else if (entry->items.isEmpty()) {
                result += "@Invalid()";
            } else {
                QByteArrayList items;
                for (const QString& item : entry->items)
                    items << escapedString(marked(item));
                result += items.join(", ");
            }
            result += '\n';
        }
    }
    return result;
}
