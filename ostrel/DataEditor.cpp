#include "DataEditor.h"

#include <QCollator>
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
    return WriteResult::failure(
        QStringLiteral("The list of names could not be read, so nothing was stored."));
}
} // namespace

DataEditor::DataEditor(const QString& databaseFolder) : database_(databaseFolder) {}

bool DataEditor::load(QString* whyNot)
{
    std::optional<IndexListing> listing = database_.readIndexNames(whyNot);
    if (!listing) {
        clear();
        return false;
    }
    names_ = std::move(listing->names);
    QCollator collation = listCollation();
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
    return database_.readSatelliteInfo(names_.at(row), LineEnd, whyNot);
}

WriteResult DataEditor::update(int selectedRow, const QString& text)
{
    if (!listedFrom_)
        return notListed();
    return database_.UpdateSelectedRecords(names_, marks(selectedRow), text, *listedFrom_);
}

WriteResult DataEditor::remove(int selectedRow)
{
    if (!listedFrom_)
        return notListed();
    return database_.DeleteSelectedRecords(names_, marks(selectedRow), *listedFrom_);
}

QList<bool> DataEditor::marks(int selectedRow) const
{
    QList<bool> selected(names_.size(), false);
    if (selectedRow >= 0 && selectedRow < selected.size())
        selected[selectedRow] = true;
    return selected;
}

} // namespace ostrel
