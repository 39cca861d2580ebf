// The breakdown and the trust report translate their words once, not for every set, yet speak
// whatever language is installed at the time: each translation installed or removed is followed.
#include "TleDecoder.h"
#include "TleTrustReport.h"

#include <QCoreApplication>
#include <QTranslator>
#include <gtest/gtest.h>

namespace {
const QString IssLine1 = "1 25544U 98067A   18020.89808844  .00002078  00000-0  38550-4 0  9992";
const QString IssLine2 = "2 25544  51.6424  32.9776 0003646  28.7227  39.5332 15.54190080 95614";
const QDateTime Now(QDate(2018, 1, 25), QTime(0, 0), Qt::UTC);
const QString Translations = QStringLiteral(QUORVEL_PROGRAM_DIR "/translations");

TEST(BreakdownLanguage, FollowsEveryTranslationInstalledOrRemoved)
{
    QTranslator french;
    QTranslator german;
    ASSERT_TRUE(french.load("quorvel_fr", Translations));
    ASSERT_TRUE(german.load("quorvel_de", Translations));
    // A line of each kind of text: a label of each element line, a label of the report and a
    // sentence the age is filled into.
    const struct
    {
        QTranslator* translator;
        QString nameLine;
        QString lastLine;
        QString checksumLine;
        QString ageLine;
    } languages[] = {
        {nullptr, "Common Satellite Name: ISS", "Revolution Number at Epoch:  9561",
         "Checksum of line 1: valid", "Age: 4.1 days"},
        {&french, QString::fromUtf8("Nom usuel du satellite\u00A0: ISS"),
         QString::fromUtf8("Numéro de révolution à l’époque\u00A0:  9561"),
         QString::fromUtf8("Somme de contrôle de la ligne 1\u00A0: valide"),
         QString::fromUtf8("Âge\u00A0: 4.1\u00A0jours")},
        {&german, QString::fromUtf8("Gebräuchlicher Name: ISS"), "Umlaufnummer zur Epoche:  9561",
         QString::fromUtf8("Prüfsumme von Zeile 1: gültig"),
         QString::fromUtf8("Alter: 4.1\u00A0Tage")},
        {nullptr, "Common Satellite Name: ISS", "Revolution Number at Epoch:  9561",
         "Checksum of line 1: valid", "Age: 4.1 days"},
    };
    QTranslator* installed = nullptr;
    for (const auto& language : languages) {
        if (installed)
            QCoreApplication::removeTranslator(installed);
        installed = language.translator;
        if (installed)
            QCoreApplication::installTranslator(installed);
        const QStringList breakdown =
            DecodeTle("ISS", IssLine2, DecodeTle("ISS", IssLine1, QString())).split("\r\n");
        const QStringList report = TleTrustReport::of(IssLine1, IssLine2, Now).split("\r\n");
        EXPECT_EQ(breakdown.front().toStdString(), language.nameLine.toStdString());
        EXPECT_EQ(breakdown.back().toStdString(), language.lastLine.toStdString());
        EXPECT_EQ(report.front().toStdString(), language.checksumLine.toStdString());
        EXPECT_TRUE(report.contains(language.ageLine)) << qPrintable(report.join('\n'));
    }
}
} // namespace
