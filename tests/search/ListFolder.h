#pragma once

#include <QByteArray>
#include <QTemporaryDir>

// The satellite list files the program is installed with.
inline const QString InstalledLists = QStringLiteral(QUORVEL_SATELLITE_LISTS);

// A temporary folder of satellite list files with the bytes a test gives them.
class ListFolder
{
public:
    QString path() const { return dir_.path(); }
    void write(const QString& fileName, const QByteArray& bytes);

private:
    QTemporaryDir dir_;
};
