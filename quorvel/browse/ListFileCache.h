#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>

// The lines of the satellite list files, kept from one listing to the next. A user clicks
// through the categories many times between downloads; reading a file's bytes again is quick,
// but making 30,000 lines of text out of them each time would hold the window. A file whose
// bytes differ in any way is made into lines again.
class ListFileCache
{
public:
    // The file's lines, a six-digit number shown as the number rather than in its letter form;
    // nothing when the file is missing or cannot be read.
    std::optional<QStringList> lines(const QString& path);

private:
    struct Kept
    {
        QByteArray bytes;
        QStringList lines;
    };
    QHash<QString, Kept> files_;
};
