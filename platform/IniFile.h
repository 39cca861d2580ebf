#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QMap>
#include <QString>
#include <QStringList>
#include <optional>

// A settings file in the INI form that QSettings writes, read and written as text alone. Values
// that QSettings would decode as binary Qt types ("@Variant(...)", "@DateTime(...)") are never
// decoded: those decoders trust the lengths inside the value, and a damaged or hostile file could
// make them allocate without bound. Keys are "group/key"; keys before any section, or in
// [General], have no group.
class IniFile
{
public:
    enum class Status
    {
        Read,
        Missing,
        Unreadable,
        // A pipe, a device or a folder: reading it could wait for ever or never end.
        NotAFile,
        // Larger than MaxBytes: no settings file is, and reading it whole would take long.
        TooLarge,
    };
    // How section and key names are matched: as QSettings does, or as people write them by
    // hand, in any case.
    enum class Names
    {
        Exact,
        AnyCase,
    };

    static constexpr qint64 MaxBytes = 1024 * 1024;

    // The file's entries; `status` says why there are none. Only a regular file up to MaxBytes
    // is read.
    static IniFile read(const QString& path, Status* status = nullptr, Names names = Names::Exact);
    // The entries of INI text, a UTF-8 byte-order mark before it skipped. A line that is
    // neither a section, an entry nor a comment is passed over, as QSettings does, so that
    // what is left of a damaged file still reads.
    static IniFile parse(QByteArrayView text, Names names = Names::Exact);
    // Why a file was not read, in words that follow its name ("is not a regular file"); empty
    // for a file read.
    static QString whyNotRead(Status status);

    bool contains(const QString& key) const;
    QStringList groups() const;
    // The value with quotes and escapes resolved, commas kept as written; nothing for a missing
    // entry or one that holds a typed value.
    std::optional<QString> text(const QString& key) const;
    // The value as a list: its comma-separated items, or the one item when it has no comma.
    std::optional<QStringList> list(const QString& key) const;
    // The bytes of an "@ByteArray(...)" value.
    std::optional<QByteArray> bytes(const QString& key) const;

    void setText(const QString& key, const QString& value);
    void setList(const QString& key, const QStringList& items);
    // The INI text, which QSettings reads back to the same values.
    QByteArray toText() const;

private:
    struct Value
    {
        QString text;
        QStringList items;
        bool isList = false;
    };
    // A typed value's type name ("ByteArray" for "@ByteArray(...)"); empty for plain text.
    static QString typeName(const QString& item);
    static QString plainText(const QString& item);
    // The key as it is held: folded to one case when names are matched in any case.
    QString heldKey(const QString& key) const;

    QMap<QString, Value> values_;
    Names names_ = Names::Exact;
};
