#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The addresses a download fetches, from the two configured forms. In the category form
// {file} stands for a row's text file name ("amateur.txt") and {category} for the name the
// catalogue site files the category under (see groupName).
class DownloadAddresses
{
public:
    // settingsFile is the file a user writes the addresses into, for messages that ask for a
    // change of one.
    DownloadAddresses(QString categoryForm, QString combinedAddress, QString settingsFile);

    // The catalogue site's name for a row's category: its category name, except that the
    // site calls "tle-new" "last-30-days".
    static QString groupName(int row);

    QString ofRow(int row) const;
    QString combined() const { return combined_; }
    // The addresses of the rows selected: the categories' in catalogue order, then the
    // combined file's.
    QStringList ofSelection(const QList<bool>& selected) const;
    // The folder the combined file is fetched from, for the question before it: its address
    // up to the last "/" of the path, without that "/" (the site itself when there is no path).
    QString combinedFolder() const;
    QString settingsFile() const { return settingsFile_; }

private:
    QString categoryForm_;
    QString combined_;
    QString settingsFile_;
};
