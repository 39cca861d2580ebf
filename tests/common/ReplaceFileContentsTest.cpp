/*
 * Checks replaceFileContents under both Durability values: it returns an empty string on success
 * and an error text on failure. It creates or replaces the file, leaves no other file behind, and
 * after a failure leaves the directory as it was.
 */
#include "ReplaceFileContents.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// A file that cannot be opened reads as "<missing>", so absence is not mistaken for an empty file.
QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}
} // namespace

TEST(ReplaceFileContents, WritesANewFileOrReplacesTheOldOne)
{
    for (const Durability durability : {Durability::Cached, Durability::OnDisk}) {
        QTemporaryDir temp;
        const QString path = temp.filePath("amateur.tle");
        QFile plain(temp.filePath("plain"));
        ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
        plain.close();

        EXPECT_EQ(replaceFileContents(path, "first\r\n", durability), QString());
        EXPECT_EQ(contents(path), "first\r\n");
        // The written file must get the same permissions as one created plainly through QFile in
        // the same directory.
        EXPECT_EQ(QFile::permissions(path), QFile::permissions(plain.fileName()));
        // Empty contents leave an empty file rather than removing it.
        EXPECT_EQ(replaceFileContents(path, QByteArray(), durability), QString());
        EXPECT_EQ(contents(path), "");
        EXPECT_EQ(QDir(temp.path()).entryList(QDir::Files | QDir::Hidden),
                  QStringList({"amateur.tle", "plain"}));
    }
}

TEST(ReplaceFileContents, AFailureChangesNothing)
{
    QTemporaryDir temp;
    ASSERT_TRUE(QDir(temp.path()).mkdir("amateur.tle"));
    const QString error = replaceFileContents(temp.filePath("amateur.tle"), "new");
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(QFileInfo(temp.filePath("amateur.tle")).isDir());
    EXPECT_EQ(QDir(temp.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList({"amateur.tle"}));

    // A missing parent directory is an error, and the directory is not created.
    EXPECT_FALSE(replaceFileContents(temp.filePath("missing/amateur.tle"), "new").isEmpty());
    EXPECT_FALSE(QFile::exists(temp.filePath("missing")));
}
