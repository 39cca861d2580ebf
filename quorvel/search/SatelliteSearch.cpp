#include "SatelliteSearch.h"

#include "Form2.h"
#include "LocaleText.h"
#include "PromptService.h"
#include "SearchCategoryFiles.h"

#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>

SatelliteSearch::SatelliteSearch(QString folder, PromptService& prompts,
                                 ResultsWindow resultsWindow)
    : folder_(std::move(folder)), prompts_(prompts), resultsWindow_(std::move(resultsWindow))
{}

void SatelliteSearch::run(const QString& searchText)
{
    if (searchText.isEmpty()) {
        prompts_.inform(QCoreApplication::translate("SatelliteSearch", EmptyTextTitle),
                        QCoreApplication::translate("SatelliteSearch", EmptyText));
        return;
    }
    const QList<SearchHit> hits = SearchCategoryFiles(searchText, folder_);
    Form2* results = resultsWindow_();
    results->setHits(hits);
    // All set before the window shows: a hidden window shown again paints what it holds then,
    // and a count line changed after that was seen half drawn over the old one.
    results->setCountLine(countLine(searchText, results->List1->count()));
    results->show();
    results->raise();
    results->activateWindow();
}

QString SatelliteSearch::countLine(const QString& searchText, qsizetype hitCount)
{
    return QCoreApplication::translate("SatelliteSearch",
                                       "Number of items found containing the search criterea "
                                       "\"%1\": %2")
        .arg(searchText.toUpper(), LocaleText::current().count(hitCount));
}
