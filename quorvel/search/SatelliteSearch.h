#pragma once

#include <QtGlobal>

#include <QString>
#include <functional>

class Form2;
class PromptService;

// The main window's search: the satellite list files searched for the text in its search box,
// the hits shown in the results window with their count.
class SatelliteSearch
{
public:
    static inline const char* const EmptyTextTitle =
        QT_TRANSLATE_NOOP("SatelliteSearch", "Error in finding search criteria");
    static inline const char* const EmptyText =
        QT_TRANSLATE_NOOP("SatelliteSearch", "Cannot search due to absence of criteria");

    // The results window, created when there is none.
    using ResultsWindow = std::function<Form2*()>;

    // `folder` is the folder of the installed satellite list files.
    SatelliteSearch(QString folder, PromptService& prompts, ResultsWindow resultsWindow);

    // An empty text is refused with a message; any other, blanks only included, is searched
    // for as it stands. Each search shows only its own hits.
    void run(const QString& searchText);

    static QString countLine(const QString& searchText, qsizetype hitCount);

private:
    QString folder_;
    PromptService& prompts_;
    ResultsWindow resultsWindow_;
};
