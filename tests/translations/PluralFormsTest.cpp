// Every sentence with a count reads as the language counts: French takes the singular for 0 and
// 1, German for 1 alone, and English has its own sentence for one.
#include "CategoryAnswer.h"
#include "InformationPage.h"
#include "LocaleText.h"
#include "OmmReader.h"
#include "QStringPrinting.h"
#include "ScopedLanguage.h"

#include <QList>
#include <functional>
#include <gtest/gtest.h>

namespace {
// The report's line that counts the objects left out past the twenty it names.
QString leftOut(int more)
{
    // The report names the first twenty objects, so with 20 + more identical objects the count
    // line speaks of exactly more.
    const QList<CategoryAnswer::LeftOut> objects(20 + more, {"25544", "ISS (ZARYA)", "why"});
    // Takes the next-to-last CRLF-separated piece of the report, the count line the cases below
    // expect.
    return CategoryAnswer::leftOutReport(objects, QStringLiteral("amateur.tle"))
        .section(QStringLiteral("\r\n"), -2, -2);
}

// Why an OMM answer of that many objects, none of which makes an element set, is refused.
QString noneWritten(int objects)
{
    // The header carries only the ID and name columns, so none of the rows can be written as an
    // element set, as the refusal cases expect.
    QByteArray answer = "NORAD_CAT_ID,OBJECT_NAME\r\n";
    // Each object gets its own catalogue number, counting up from 25544.
    for (int object = 0; object < objects; ++object)
        answer += QByteArray::number(25544 + object) + ",ISS\r\n";
    return CategoryAnswer::of(answer, TleWriter::SixDigitNumbers::LeaveOut, [](QByteArrayView) {})
        .refusal();
}

// The fault of a row with that many fields, under a header of one more.
QString shortRow(int fields)
{
    // For fields = 2 the row is "25544,x" and the header "NORAD_CAT_ID,OBJECT_NAME,EPOCH"; for
    // fields = 1, the row "25544" under the two-name header.
    QByteArray answer = "NORAD_CAT_ID,OBJECT_NAME";
    QByteArray row = "25544";
    for (int field = 1; field < fields; ++field)
        row += ",x";
    for (int field = 2; field <= fields; ++field)
        answer += ",EPOCH";
    QString fault;
    // There is a single data row, so the callback keeps that row's fault.
    OmmReader::read(answer + "\r\n" + row + "\r\n",
                    [&](const OmmRecord& record) { fault = record.fault; });
    return fault;
}

QString satellites(int rows)
{
    return InformationPage::rowsCaption(rows);
}

QString bytes(int count)
{
    return LocaleText::current().bytes(count);
}
} // namespace

// French takes the singular for 0 bytes, while German "Byte" does not change between 1 and 2.
TEST(PluralFormsTest, CountsReadAsEachLanguageCountsThem)
{
    const struct
    {
        const char* locale;
        std::function<QString(int)> sentence;
        int count;
        const char* expected;
    } cases[] = {
        {"C", leftOut, 1, "  and 1 more object left out of amateur.tle"},
        {"C", leftOut, 2, "  and 2 more objects left out of amateur.tle"},
        {"fr_FR", leftOut, 1, "  et 1 autre objet laissé de côté dans amateur.tle"},
        {"fr_FR", leftOut, 2, "  et 2 autres objets laissés de côté dans amateur.tle"},
        {"de_DE", leftOut, 1, "  und 1 weiteres in amateur.tle ausgelassenes Objekt"},
        {"de_DE", leftOut, 3, "  und 3 weitere in amateur.tle ausgelassene Objekte"},
        {"C", noneWritten, 1,
         "the one object of the answer (OMM CSV) cannot be written as an "
         "element set"},
        {"C", noneWritten, 3,
         "none of the 3 objects of the answer (OMM CSV) can be written as an "
         "element set"},
        {"fr_FR", noneWritten, 1,
         "l’unique objet de la réponse (OMM CSV) ne peut pas s’écrire "
         "en jeu d’éléments"},
        {"fr_FR", noneWritten, 2,
         "aucun des 2 objets de la réponse (OMM CSV) ne peut s’écrire "
         "en jeu d’éléments"},
        {"de_DE", noneWritten, 2,
         "keines der 2 Objekte der Antwort (OMM CSV) lässt sich als "
         "Elementsatz schreiben"},
        {"C", shortRow, 1, "the row has 1 field where the header names 2"},
        {"C", shortRow, 2, "the row has 2 fields where the header names 3"},
        {"fr_FR", shortRow, 1, "la ligne a 1 champ alors que l’en-tête en nomme 2"},
        {"fr_FR", shortRow, 2, "la ligne a 2 champs alors que l’en-tête en nomme 3"},
        {"de_DE", shortRow, 1, "die Zeile hat 1 Feld, die Kopfzeile nennt aber 2"},
        {"de_DE", shortRow, 2, "die Zeile hat 2 Felder, die Kopfzeile nennt aber 3"},
        {"C", satellites, 1, "Information displayed for 1 satellite"},
        {"C", satellites, 2, "Information displayed for 2 satellites"},
        {"fr_FR", satellites, 1, "Informations affichées pour 1 satellite"},
        {"fr_FR", satellites, 2, "Informations affichées pour 2 satellites"},
        {"C", bytes, 1, "1 byte"},
        {"C", bytes, 0, "0 bytes"},
        {"fr_FR", bytes, 0, "0\u00A0octet"},
        {"fr_FR", bytes, 1, "1\u00A0octet"},
        {"fr_FR", bytes, 2, "2\u00A0octets"},
        {"de_DE", bytes, 1, "1\u00A0Byte"},
        {"de_DE", bytes, 2, "2\u00A0Byte"},
    };
    for (const auto& c : cases) {
        // Built inside the loop, so each case runs under its own language for that iteration only.
        const ScopedLanguage language(QString::fromLatin1(c.locale));
        // The expected texts hold accents, typographic apostrophes and no-break spaces, so they
        // are decoded as UTF-8.
        EXPECT_EQ(c.sentence(c.count), QString::fromUtf8(c.expected))
            << c.locale << ", " << c.count;
    }
}
