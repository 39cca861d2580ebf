/*
 * Refills the satellite list from the selected categories. The window title carries a busy notice
 * for the whole run, and the saved title is put back at the end. The list files' cache is a
 * member, so repeated runs split again only the files whose bytes have changed.
 */
#include "SatelliteListPopulation.h"

#include "HtmlView.h"
#include "InformationPage.h"
#include "SatelliteList.h"

#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <QSignalBlocker>

SatelliteListPopulation::SatelliteListPopulation(QWidget* window, QListWidget* categories,
                                                 QListWidget* satellites, QLabel* count,
                                                 HtmlView* page, QString pageFile,
                                                 QString listFolder)
    : window_(window), categories_(categories), satellites_(satellites), count_(count), page_(page),
      pageFile_(std::move(pageFile)), listFolder_(std::move(listFolder))
{}

void SatelliteListPopulation::run()
{
    const QString caption = window_->windowTitle();
    window_->setWindowTitle(QCoreApplication::translate(
        "SatelliteListPopulation",
        "Quorvel - Propagating lists please wait as this may take a few seconds"));
    QList<bool> selected;
    for (int row = 0; row < categories_->count(); ++row)
        selected << categories_->item(row)->isSelected();

    // Emptying the list is no selection of the user's: the page stays blank until one.
    const QSignalBlocker quiet(satellites_);
    // Repaints are held from the clear to the refill. The signal blocker lasts until run returns,
    // so adding the items emits no signals either.
    satellites_->setUpdatesEnabled(false);
    satellites_->clear();
    // The blank page is shown only when it was written; otherwise the view keeps the page it had.
    if (InformationPage::writeBlank(pageFile_))
        page_->showFile(pageFile_);
    const SatelliteList list = SatelliteList::ofCategories(selected, listFolder_, listFiles_);
    satellites_->addItems(list.entries);
    satellites_->setUpdatesEnabled(true);
    count_->setText(SatelliteList::countCaption(list.satellites));
    window_->setWindowTitle(caption);
}
