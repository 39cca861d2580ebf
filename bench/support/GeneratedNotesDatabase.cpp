/*
 * Builds one fixed notes database on first use and writes its lookup and data files into a
 * temporary folder of its own. The constructor makes each record's text from a generator with a
 * fixed seed, so every run makes the same bytes. It encodes the text, appends it to the data
 * bytes, and adds a lookup line with the record's name, offset and size. copyTo writes the same
 * two buffers into any other folder.
 */
#include "GeneratedNotesDatabase.h"

#include "DataRecord.h"
#include "LookupEntry.h"

#include <QDir>
#include <QFile>
#include <cstdlib>
#include <random>

const GeneratedNotesDatabase& GeneratedNotesDatabase::instance()
{
    // A function-local static: built on the first call only and kept until the program ends.
    static const GeneratedNotesDatabase database;
    return database;
}

QString GeneratedNotesDatabase::recordName(int i)
{
    return QStringLiteral("%1 SATELLITE %2 (R/B)").arg(10000 + i).arg(i);
}

GeneratedNotesDatabase::GeneratedNotesDatabase()
{
    std::mt19937 random(20261212);
    std::uniform_int_distribution<int> size(200, 2000);
    std::uniform_int_distribution<int> letter('a', 'z');
    for (int i = 0; i < Records; ++i) {
        QString text;
        const int length = size(random) - 2;
        while (text.size() < length) {
            // A break goes in whenever the current line holds 70 characters (sizes 70, 142, ...),
            // since each line and its CR LF take 72.
            if (text.size() % 72 == 70)
                text += QStringLiteral("\r\n");
            else
                text += QChar(letter(random));
        }
        // Appending a break can pass length by one character, so the text is cut back to it.
        text.truncate(length);
        const QByteArray record = DataRecord::encode(text);
        names_.append(recordName(i));
        // The offset is the data size before this record is appended, so each entry points at the
        // start of its own record.
        index_ += LookupEntry::forRecord(names_.last(), data_.size(), record.size())->toLine();
        data_ += record;
    }
    copyTo(folder_.path());
}

void GeneratedNotesDatabase::copyTo(const QString& path) const
{
    for (const auto& [name, bytes] : {std::pair{"lookup.dat", index_}, {"datafile.dat", data_}}) {
        QFile file(QDir(path).filePath(QLatin1String(name)));
        // Failing to open a file, or to write every byte of it, aborts the program.
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            file.write(bytes) != bytes.size())
            std::abort();
    }
}
