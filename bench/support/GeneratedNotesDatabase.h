#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A notes database of 10,000 records of 200 to 2,000 bytes in lines of up to 70 characters,
// made once per benchmark program and kept in a folder of its own.
class GeneratedNotesDatabase
{
public:
    static constexpr int Records = 10000;

    static const GeneratedNotesDatabase& instance();
    static QString recordName(int i);

    // The folder that holds it; benchmarks that only read use it as it is.
    QString folder() const { return folder_.path(); }
    // The names in index order.
    const QStringList& names() const { return names_; }
    // Writes both files into path, replacing what is there.
    void copyTo(const QString& path) const;

private:
    GeneratedNotesDatabase();

    QTemporaryDir folder_;
    QStringList names_;
    QByteArray index_;
    QByteArray data_;
};
