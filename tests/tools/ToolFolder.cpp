/*
 * Implements ToolFolder's file helpers, each resolving its name under the temporary directory
 * through path(). Problems are raised with ADD_FAILURE, so the test is marked failed but keeps
 * running. Sample element files are copied for every catalogue row, while installed lists and pick
 * files cover rows from FirstSiteRow on.
 */
#include "ToolFolder.h"

#include "CategoryCatalogue.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

void ToolFolder::write(const QString& name, const QByteArray& bytes)
{
    const QString target = path(name);
    // Parent folders are created first, so names such as ListFolder + a list name can be written
    // into an empty folder.
    QDir().mkpath(QFileInfo(target).path());
    QFile file(target);
    // A short write counts as a failure, just as a failed open does.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        ADD_FAILURE() << "cannot write " << name.toStdString();
}

QByteArray ToolFolder::read(const QString& name) const
{
    QFile file(path(name));
    // The "<missing>" text lets byte comparisons in tests fail visibly instead of matching an
    // empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

bool ToolFolder::exists(const QString& name) const
{
    return QFileInfo::exists(path(name));
}

void ToolFolder::makeFolder(const QString& name)
{
    // Any file of that name is removed first so the folder can take its place.
    QFile::remove(path(name));
    if (!QDir().mkpath(path(name)))
        ADD_FAILURE() << "cannot make " << name.toStdString();
}

void ToolFolder::saveSampleElementFiles(const QString& subfolder)
{
    const QDir samples(QStringLiteral(QUORVEL_TEST_DATA "/tle"));
    for (int row = 0; row < CategoryCatalogue::RowCount; ++row) {
        QFile sample(samples.filePath(CategoryCatalogue::textFileName(row)));
        if (!sample.open(QIODevice::ReadOnly))
            ADD_FAILURE() << "no sample " << sample.fileName().toStdString();
        // The subfolder is joined without a separator, so it must be empty or end in "/".
        write(subfolder + CategoryCatalogue::elementFileName(row), sample.readAll());
    }
}

void ToolFolder::installLists()
{
    const QDir installed(QStringLiteral(QUORVEL_SATELLITE_LISTS));
    // Rows before FirstSiteRow are left out, so the combined file gets no installed list.
    for (int row = CategoryCatalogue::FirstSiteRow; row < CategoryCatalogue::RowCount; ++row) {
        const QString name = CategoryCatalogue::textFileName(row);
        QFile list(installed.filePath(name));
        if (!list.open(QIODevice::ReadOnly))
            ADD_FAILURE() << "no installed list " << name.toStdString();
        write(CategoryCatalogue::ListFolder + name, list.readAll());
    }
}

void ToolFolder::writePickFiles()
{
    for (int row = CategoryCatalogue::FirstSiteRow; row < CategoryCatalogue::RowCount; ++row) {
        // For example, row 1 gives "00001 SAT OF amateur\r\n". rightJustified pads to five digits
        // and does not cut longer numbers.
        write(CategoryCatalogue::pickFileName(row),
              QByteArray::number(row).rightJustified(5, '0') + " SAT OF " +
                  CategoryCatalogue::categoryName(row).toLatin1() + "\r\n");
    }
}

// Returns a name relative to the folder, for passing to path, read, write or exists.
QString ToolFolder::listFile(int row)
{
    return CategoryCatalogue::ListFolder + CategoryCatalogue::textFileName(row);
}
