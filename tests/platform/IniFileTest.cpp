/*
 * Tests IniFile, a reader and writer of INI text, against QSettings' IniFormat. It round-trips
 * awkward texts and lists in both directions, then checks parsing of comments, groups, escapes,
 * percent-coded keys, typed values, binary values and the status read() reports. The fixture hands
 * out a fresh temporary file name for each write, so QSettings never answers from what it read of
 * an earlier file.
 */
#include "IniFile.h"

#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// Texts that need quotes, escapes or a doubled "@" to read back as they were.
const QStringList AwkwardTexts = {"plain",
                                  "/home/user/TLE files",
                                  "a, b",
                                  " leading",
                                  "trailing ",
                                  "quote\"s",
                                  "back\\slash",
                                  "tab\tand\nnl",
                                  "\x01"
                                  "af",
                                  "@at",
                                  "@@twice",
                                  "ünïcødé 衛星",
                                  "/home/me/🛰 sats",
                                  "semi;colon",
                                  "eq=als",
                                  "",
                                  "@ByteArray(x)"};

class IniFileTest : public ::testing::Test
{
protected:
    // A file of its own name each time: QSettings keeps what it read of a file by name.
    QString newPath() { return temp.filePath(QStringLiteral("settings-%1.ini").arg(++files)); }
    // Writes the bytes verbatim to a new file and returns its path. A failed open or short write
    // fails the test through EXPECT_TRUE, but the path is still returned, so the read that follows
    // sees a missing or partial file.
    QString written(const QByteArray& text)
    {
        const QString path = newPath();
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(text) == text.size());
        return path;
    }

    QTemporaryDir temp;
    // Counter behind newPath; the pre-increment makes the first name settings-1.ini.
    int files = 0;
};
} // namespace

// Every way: what QSettings writes reads back the same here, and what is written here reads back
// the same in QSettings and here, so files from either stay good.
TEST_F(IniFileTest, AgreesWithQSettingsOnEveryText)
{
    IniFile ours;
    const QString fromQt = newPath();
    {
        QSettings qt(fromQt, QSettings::IniFormat);
        for (int i = 0; i < AwkwardTexts.size(); ++i) {
            ours.setText(QStringLiteral("Group/Text%1").arg(i), AwkwardTexts[i]);
            qt.setValue(QStringLiteral("Group/Text%1").arg(i), AwkwardTexts[i]);
        }
        // The list holds an item with a comma and one starting with @, which each writer must
        // quote or escape so the list still splits back into three items. The one-item list under
        // Top checks a key outside any group.
        ours.setList("Group/List", {"amateur.txt", "a, b", "@at"});
        qt.setValue("Group/List", QStringList{"amateur.txt", "a, b", "@at"});
        ours.setList("Top", {"alone"});
        qt.setValue("Top", QStringList{"alone"});
    }
    const QString fromOurs = written(ours.toText());
    const QSettings readByQt(fromOurs, QSettings::IniFormat);
    const IniFile readByUs = IniFile::read(fromQt);
    const IniFile ownReadByUs = IniFile::read(fromOurs);
    for (int i = 0; i < AwkwardTexts.size(); ++i) {
        const QString key = QStringLiteral("Group/Text%1").arg(i);
        EXPECT_EQ(readByQt.value(key).toString(), AwkwardTexts[i]) << qPrintable(key);
        EXPECT_EQ(readByUs.text(key), AwkwardTexts[i]) << qPrintable(key);
        EXPECT_EQ(ownReadByUs.text(key), AwkwardTexts[i]) << qPrintable(key);
    }
    const QStringList list{"amateur.txt", "a, b", "@at"};
    EXPECT_EQ(readByQt.value("Group/List").toStringList(), list);
    EXPECT_EQ(readByUs.list("Group/List"), list);
    EXPECT_EQ(readByQt.value("Top").toStringList(), QStringList{"alone"});
    EXPECT_EQ(readByUs.list("Top"), QStringList{"alone"});
    // Only Group is listed: Top belongs to no named group, so groups() leaves it out.
    EXPECT_EQ(readByUs.groups(), QStringList{"Group"});
}

TEST_F(IniFileTest, ReadsTextAsWritten)
{
    struct Case
    {
        const char* key;
        std::optional<QString> text;
    };
    // Each line tests one parsing rule. Lines starting with ; or # are skipped, and a ; after a
    // value ends the value. Keys under [General] land at the top level, while [%General] names a
    // real group called General.
    const IniFile ini = IniFile::parse("; a comment\n"
                                       "# another\n"
                                       "Top=1\n"
                                       "[General]\n"
                                       "Also=top ; a comment after the value\n"
                                       "[%General]\n"
                                       "Named=general group\n"
                                       "[download]\n"
                                       "Address=http://site.example/a,b?c=d, e\n"
                                       "Quoted=\"  kept  \"\n"
                                       "Escaped=\\x41\\102\\x\\q\n"
                                       "Key%20With%U00e9=yes\n"
                                       "Sub\\Key=nested\r\n"
                                       "Typed=@Variant(\\0\\0\\0\\xb7\xff\xff\xff\xff)\n"
                                       "When=@DateTime(\\0\\0)\n"
                                       "Invalid=@Invalid()\n"
                                       "Doubled=@@Variant(x)\n"
                                       "Later=first\n"
                                       "Later=second\n");
    const Case cases[] = {
        {"Top", "1"},
        {"Also", "top"},
        {"General/Named", "general group"},
        {"download/Address", "http://site.example/a,b?c=d, e"},
        {"download/Quoted", "  kept  "},
        {"download/Escaped", "AB"},
        {"download/Key With\u00e9", "yes"},
        {"download/Sub/Key", "nested"},
        {"download/Typed", std::nullopt},
        {"download/When", std::nullopt},
        {"download/Invalid", std::nullopt},
        {"download/Doubled", "@Variant(x)"},
        {"download/Later", "second"},
        {"download/Missing", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ini.text(c.key), c.text) << c.key;
    // Unquoted commas split the value into list items, and spaces after each comma are dropped.
    // text() above returned the same line unsplit. @Invalid() lists as empty, while a typed value
    // gives nullopt.
    EXPECT_EQ(ini.list("download/Address"), (QStringList{"http://site.example/a", "b?c=d", "e"}));
    EXPECT_EQ(ini.list("download/Invalid"), QStringList());
    EXPECT_EQ(ini.list("download/Typed"), std::nullopt);
}

TEST_F(IniFileTest, ReadsBinaryAndSaysWhatTheFileIs)
{
    // @ByteArray(...) holds escaped bytes. Plain text gives nullopt from bytes(), so a caller can
    // tell binary from text.
    const IniFile ini = IniFile::parse("Blob=@ByteArray(\\x1\\xab)\nText=x\n");
    EXPECT_EQ(ini.bytes("Blob"), QByteArray("\x01\xab"));
    EXPECT_EQ(ini.bytes("Text"), std::nullopt);

    // The status starts as Read, so the Missing that follows must have been set by read() itself.
    IniFile::Status status = IniFile::Status::Read;
    IniFile::read(temp.filePath("none.ini"), &status);
    EXPECT_EQ(status, IniFile::Status::Missing);
    // What is left of a damaged file still reads.
    const IniFile damaged =
        IniFile::read(written("[group]\nnot a setting\nkey=value\nke"), &status);
    EXPECT_EQ(status, IniFile::Status::Read);
    EXPECT_EQ(damaged.text("group/key"), "value");
}
