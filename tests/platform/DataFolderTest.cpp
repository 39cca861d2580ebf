#include "DataFolder.h"

#include "QStringPrinting.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
bool write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}
} // namespace

TEST(DataFolderTest, AFolderTheUserCannotWriteSendsTheDataToTheUsersOwnSeededWithTheLists)
{
    QTemporaryDir temp;
    const ProgramFolder program(temp.filePath("usr/lib/quorvel"));
    const QString lists = program.file("text files for tle/");
    ASSERT_TRUE(QDir().mkpath(lists));
    ASSERT_TRUE(write(lists + "amateur.txt", "installed amateur"));
    ASSERT_TRUE(write(lists + "weather.txt", "installed weather"));
    QFile::setPermissions(lists + "amateur.txt", QFile::ReadOwner | QFile::ReadOther);
    const QString user = temp.filePath("home/.local/share/quorvel");

    // A folder the user can write keeps its data itself.
    EXPECT_EQ(DataFolder::of(program, true, user).path(), program.path());
    EXPECT_FALSE(QFile::exists(user));

    const ProgramFolder data = DataFolder::of(program, false, user);
    EXPECT_EQ(data.path(), user);
    EXPECT_EQ(read(data.file("text files for tle/amateur.txt")), "installed amateur");
    // The copy is the user's to rewrite.
    EXPECT_TRUE(write(data.file("text files for tle/amateur.txt"), "the user's amateur"));

    // Later starts keep what the user has, and take only what is missing.
    ASSERT_TRUE(QFile::remove(data.file("text files for tle/weather.txt")));
    DataFolder::of(program, false, user);
    EXPECT_EQ(read(data.file("text files for tle/amateur.txt")), "the user's amateur");
    EXPECT_EQ(read(data.file("text files for tle/weather.txt")), "installed weather");
}

// As root the package's folder can be written; the data goes to root's own folder all the same,
// so that removing the package takes the whole folder away.
TEST(DataFolderTest, AFolderUnderUsrNeverKeepsItsOwnData)
{
    const struct
    {
        QString folder;
        bool writable;
        bool keeps;
    } cases[] = {
        {"/usr/lib/quorvel", true, false},
        {"/usr/lib/quorvel/", true, false},
        {"/usr/local/lib/quorvel", true, false},
        {"/usr/lib/quorvel", false, false},
        {"/usr", true, false},
        {"//usr/lib/quorvel", true, false},
        {"/opt/../usr/lib/quorvel", true, false},
        {"/home/me/.local/lib/quorvel", true, true},
        {"/home/me/.local/lib/quorvel", false, false},
        {"/usrlocal/lib/quorvel", true, true},
        {"/home/me/build/usr/lib/quorvel", true, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DataFolder::keepsItsOwnData(c.folder, c.writable), c.keeps)
            << c.folder.toStdString() << (c.writable ? " writable" : " read-only");
    }
}
