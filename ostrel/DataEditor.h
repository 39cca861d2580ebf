#pragma once

#include "IndexFingerprint.h"
#include "ReferenceDatabase.h"
#include "WriteResult.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace ostrel {

// What the data editor window works on: the index's names in the list's order, and the index
// they were read from. Update and Delete hand that back, so that they change nothing when
// another program (a second editor above all) has changed the index since the list was read.
class DataEditor
{
public:
    explicit DataEditor(const QString& databaseFolder);

    // Reads the names anew. False when the index cannot be read: the list is then empty and
    // whyNot says why.
    bool load(QString* whyNot);
    // Alphabetical by the user's language without regard to case, so that accented letters
    // stand with their base letters; names equal but for case keep their index order, and
    // duplicates stay.
    const QStringList& names() const { return names_; }
    // Forgets the list, as the window does when it is closed.
    void clear();

    // The record of the entry at row, each line followed by CR LF; nothing when it cannot be
    // read, and whyNot then says why.
    std::optional<QString> record(int row, QString* whyNot) const;

    // Rewrites the database in the list's order, the entry at selectedRow with text as its
    // record. With no entry selected (-1) it changes nothing and says so.
    WriteResult update(int selectedRow, const QString& text);
    // Rewrites the database in the list's order without the entry at selectedRow. With no entry
    // selected (-1) it changes nothing and says so.
    WriteResult remove(int selectedRow);

    // An entry of the list: its name and how many equal names stand before it, so that the same
    // entry is found again in the list read anew.
    struct Entry
    {
        QString name;
        int occurrence = -1;
    };
    // The entry at row; none (occurrence -1) for a row outside the list.
    Entry entryAt(int row) const;
    // The row of that entry in the list as last read; -1 when it is gone, or for none.
    int rowOf(const Entry& entry) const;

private:
    QList<bool> marks(int selectedRow) const;

    ReferenceDatabase database_;
    QStringList names_;
    std::optional<IndexFingerprint> listedFrom_;
};

} // namespace ostrel
