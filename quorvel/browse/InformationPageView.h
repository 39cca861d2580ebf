#pragma once

#include "ReferenceDatabase.h"

#include <QString>

class HtmlView;
class QLabel;
class QListWidget;

// The main window's reaction to a change of the satellite selection: writes the page of the
// selected satellites' notes, shows it and says how many rows it has.
class InformationPageView
{
public:
    InformationPageView(QListWidget* satellites, HtmlView* page, QLabel* status, QString pageFile,
                        const QString& databaseFolder);

    void run();

private:
    QListWidget* satellites_;
    HtmlView* page_;
    QLabel* status_;
    QString pageFile_;
    ReferenceDatabase database_;
};
