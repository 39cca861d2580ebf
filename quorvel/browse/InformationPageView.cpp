#include "InformationPageView.h"

#include "FixedLayout.h"
#include "HtmlView.h"
#include "InformationPage.h"
#include "SpaceTrim.h"

#include <QLabel>
#include <QListWidget>
#include <algorithm>

namespace {
const QString LineSeparator = QStringLiteral("<br>");
}

InformationPageView::InformationPageView(QListWidget* satellites, HtmlView* page, QLabel* status,
                                         QString pageFile, const QString& databaseFolder)
    : satellites_(satellites), page_(page), status_(status), pageFile_(std::move(pageFile)),
      database_(databaseFolder)
{}

void InformationPageView::run()
{
    QModelIndexList rows = satellites_->selectionModel()->selectedRows();
    std::sort(rows.begin(), rows.end());
    QStringList entries;
    QStringList names;
    entries.reserve(rows.size());
    names.reserve(rows.size());
    for (const QModelIndex& row : std::as_const(rows)) {
        entries << row.data().toString();
        names << trimSpaces(entries.last());
    }
    const InformationPage::Built built = InformationPage::build(
        entries,
        rows.isEmpty() ? QStringList() : database_.lookupSatelliteInfoBatch(names, LineSeparator));
    // Nothing stored on what was chosen: on a first evening, nothing stored at all.
    const bool noNotes = !rows.isEmpty() && built.rows == 0;
    // A page that cannot be written leaves the view and its status line as they were.
    if (!InformationPage::write(pageFile_, noNotes ? InformationPage::noNotesPage() : built.page))
        return;
    page_->showFile(pageFile_);
    status_->setText(InformationPage::rowsCaption(built.rows));
    // Five-digit counts and more: the line grows rather than lose its end.
    FixedLayout::widenToFit(status_);
}
