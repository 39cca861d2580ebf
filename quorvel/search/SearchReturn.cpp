/*
 * Turns the hits the user picked back into selections in the main window's two lists. The category
 * rows are selected first; listSatellites_ then refills the satellite list, and only after that
 * can the satellite rows be found among its fresh entries. Signals are blocked while each
 * selection is set, so listSatellites_ and showPage_ run once each instead of once per change.
 */
#include "SearchReturn.h"

#include "ReturnedSelection.h"

#include <QListWidget>
#include <QSignalBlocker>

namespace {
// Selects exactly rows, ascending, in one change of the selection.
void selectOnly(QListWidget* list, const QList<int>& rows)
{
    QItemSelection selection;
    for (int row : rows) {
        const QModelIndex index = list->model()->index(row, 0);
        selection.select(index, index);
    }
    // ClearAndSelect drops any earlier selection, so only the given rows stay selected.
    list->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
}
} // namespace

SearchReturn::SearchReturn(QListWidget* categories, QListWidget* satellites,
                           std::function<void()> listSatellites, std::function<void()> showPage)
    : categories_(categories), satellites_(satellites), listSatellites_(std::move(listSatellites)),
      showPage_(std::move(showPage))
{}

void SearchReturn::run(const QList<SearchHit>& selectedHits)
{
    const ReturnedSelection selection(selectedHits);
    {
        const QSignalBlocker quiet(categories_);
        selectOnly(categories_, selection.categoryRows());
    }
    listSatellites_();

    QStringList entries;
    entries.reserve(satellites_->count());
    for (int row = 0; row < satellites_->count(); ++row)
        entries << satellites_->item(row)->text();
    const QList<int> satelliteRows = selection.satelliteRows(entries);
    {
        const QSignalBlocker quiet(satellites_);
        selectOnly(satellites_, satelliteRows);
    }
    // The user arrives at the satellite found, wherever it stands in the list.
    if (!satelliteRows.isEmpty())
        satellites_->scrollToItem(satellites_->item(satelliteRows.first()));
    showPage_();
}
