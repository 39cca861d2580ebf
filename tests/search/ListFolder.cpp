/*
 * Writes given bytes to a named file in the temporary folder, recording a non-fatal test failure
 * when opening or writing fails.
 */
#include "ListFolder.h"

#include <QFile>
#include <gtest/gtest.h>

void ListFolder::write(const QString& fileName, const QByteArray& bytes)
{
    QFile file(dir_.filePath(fileName));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        ADD_FAILURE() << "cannot write " << fileName.toStdString();
}
