/*
 * Keeps the index names sorted for the list, together with the fingerprint of the index they came
 * from. load fills both, and clear or a failed load drops both. update and remove refuse to write
 * without a fingerprint or a selection. Otherwise they pass the names, a single mark and the
 * fingerprint to ReferenceDatabase, which does the rewrite. entryAt and rowOf turn a row into a
 * name and an occurrence count, so the same entry can be found again after a reload.
 */
#include "DataEditor.h"

#include <QCollator>
#include <QCoreApplication>
#include <algorithm>

namespace ostrel {

namespace {
const QString LineEnd = QStringLiteral("\r\n");

// The order of the user's language. The C locale names none and would order by character code,
// "Ärger" after "Zeta"; it takes English order, which is the common one.
QCollator listCollation()
{
    const QLocale users;
    QCollator collation(users.language() == QLocale::C ? QLocale(QLocale::English) : users);
    collation.setCaseSensitivity(Qt::CaseInsensitive);
    return collation;
}

WriteResult notListed()
{
    return WriteResult::failure(QCoreApplication::translate(
        "ostrel::DataEditor", "The list of names could not be read, so nothing was stored."));
}

WriteResult nothingSelected()
{
    return WriteResult::failure(QCoreApplication::translate(
        "ostrel::DataEditor", "No name is selected in the list, so nothing was changed. "
                              "Select the name first."));
}
} // namespace

DataEditor::DataEditor(const QString& databaseFolder) : database_(databaseFolder) {}

bool DataEditor::load(QString* whyNot)
{
    std::optional<IndexListing> listing = database_.readIndexNames(whyNot);
    if (!listing) {
        // This drops the old fingerprint, so an Update after a failed read cannot write against a
        // stale list.
        clear();
        return false;
    }
    names_ = std::move(listing->names);
    QCollator collation = listCollation();
    // A stable sort keeps index order among names the collator calls equal, such as "abc" and
    // "ABC".
    std::stable_sort(
        names_.begin(), names_.end(),
        [&collation](const QString& a, const QString& b) { return collation.compare(a, b) < 0; });
    listedFrom_ = listing->fingerprint;
    return true;
}

void DataEditor::clear()
{
    names_.clear();
    listedFrom_.reset();
}

std::optional<QString> DataEditor::record(int row, QString* whyNot) const
{
    // row must lie within names_; callers pass only a selected row.
    return database_.readSatelliteInfo(names_.at(row), LineEnd, whyNot);
}

WriteResult DataEditor::update(int selectedRow, const QString& text)
{
    // There is no fingerprint before the first load, after a failed load or after clear.
    if (!listedFrom_)
        return notListed();
    if (selectedRow < 0 || selectedRow >= names_.size())
        return nothingSelected();
    return database_.UpdateSelectedRecords(names_, marks(selectedRow), text, *listedFrom_);
}

WriteResult DataEditor::remove(int selectedRow)
{
    if (!listedFrom_)
        return notListed();
    if (selectedRow < 0 || selectedRow >= names_.size())
        return nothingSelected();
    return database_.DeleteSelectedRecords(names_, marks(selectedRow), *listedFrom_);
}

DataEditor::Entry DataEditor::entryAt(int row) const
{
    if (row < 0 || row >= names_.size())
        return Entry();
    const QString& name = names_.at(row);
    // For names A, B, A and row 2, one earlier "A" gives occurrence 1.
    return Entry{name, static_cast<int>(std::count(names_.cbegin(), names_.cbegin() + row, name))};
}

int DataEditor::rowOf(const Entry& entry) const
{
    int seen = 0;
    for (int row = 0; row < names_.size(); ++row) {
        // seen counts only matching names, because && skips the increment otherwise; rowOf({"A",
        // 1}) over A, B, A returns 2.
        if (names_.at(row) == entry.name && seen++ == entry.occurrence)
            return row;
    }
    return -1;
}

QList<bool> DataEditor::marks(int selectedRow) const
{
    // There is one mark per name and only selectedRow is true; update and remove have already
    // checked that range.
    QList<bool> selected(names_.size(), false);
    selected[selectedRow] = true;
    return selected;
}

} // namespace ostrel
