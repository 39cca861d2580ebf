/*
 * Sets up Ostrel's services from the fixture's own prompt and clipboard doubles and a program
 * folder in the temporary directory. It then gives tests byte-level access to files in that
 * directory by bare name. writeDatabase and databaseIs fix the two database file names, lookup.dat
 * and datafile.dat, so tests deal only in their contents.
 */
#include "OstrelFixture.h"

#include <QFile>

OstrelFixture::OstrelFixture()
{
    // The services hold the addresses of these members, which live as long as the fixture.
    services.prompts = &prompts;
    services.clipboard = &clipboard;
    services.programFolder = ProgramFolder(temp.path());
}

QString OstrelFixture::path(const QString& name) const
{
    return temp.filePath(name);
}

QByteArray OstrelFixture::bytes(const QString& name) const
{
    QFile file(path(name));
    // A missing or unreadable file reads as "(missing)", so a comparison fails with a readable
    // value instead of an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

void OstrelFixture::write(const QString& name, const QByteArray& bytes) const
{
    QFile file(path(name));
    // Truncate, so shorter content leaves none of an earlier file's tail.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

void OstrelFixture::writeDatabase(const QByteArray& index, const QByteArray& data) const
{
    write("lookup.dat", index);
    write("datafile.dat", data);
}

::testing::AssertionResult OstrelFixture::databaseIs(const QByteArray& index,
                                                     const QByteArray& data) const
{
    const QByteArray foundIndex = bytes("lookup.dat");
    const QByteArray foundData = bytes("datafile.dat");
    // Both files must match; on failure the message shows both files' actual bytes, not just the
    // one that differs.
    if (foundIndex == index && foundData == data)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "lookup.dat holds\n"
                                         << foundIndex.toStdString() << "\ndatafile.dat holds\n"
                                         << foundData.toStdString();
}
