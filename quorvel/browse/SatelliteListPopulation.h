#pragma once

#include "ListFileCache.h"

#include <QString>

class HtmlView;
class QLabel;
class QListWidget;
class QWidget;

// The main window's reaction to a change of the category selection: lists the satellites of
// the selected categories with their count and blanks the information page.
class SatelliteListPopulation
{
public:
    SatelliteListPopulation(QWidget* window, QListWidget* categories, QListWidget* satellites,
                            QLabel* count, HtmlView* page, QString pageFile, QString listFolder);

    void run();

private:
    QWidget* window_;
    QListWidget* categories_;
    QListWidget* satellites_;
    QLabel* count_;
    HtmlView* page_;
    QString pageFile_;
    QString listFolder_;
    ListFileCache listFiles_;
};
