#pragma once

#include "SearchHit.h"

#include <QList>
#include <functional>

class QListWidget;

// The main window's reaction to "Return to main window": selects the category files of the
// hits the user selected, and the satellites of their lines, the first of them scrolled into
// view. The selections are made in one
// batch, and the main window's reactions to them run once each at the end, not for every
// single change: the end state is the one those reactions would have left.
class SearchReturn
{
public:
    SearchReturn(QListWidget* categories, QListWidget* satellites,
                 std::function<void()> listSatellites, std::function<void()> showPage);

    void run(const QList<SearchHit>& selectedHits);

private:
    QListWidget* categories_;
    QListWidget* satellites_;
    std::function<void()> listSatellites_;
    std::function<void()> showPage_;
};
