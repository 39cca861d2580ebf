/*
 * Tests how UserLanguage picks a translation from environment variables. desktopLanguages reads
 * them through the lookup passed in, and chosen matches that list against the translations
 * offered, here fr and de. An empty string stands for English.
 */
#include "UserLanguage.h"

#include "QStringPrinting.h"

#include <QMap>
#include <gtest/gtest.h>

namespace {
// The lambda answers each variable name from the map, so no real environment is read; a name not
// in the map gives an empty string.
QString languageOf(const QMap<QString, QString>& environment)
{
    const QStringList asked = UserLanguage::desktopLanguages(
        [&](const char* name) { return environment.value(QLatin1String(name)); });
    return UserLanguage::chosen(asked, {QStringLiteral("fr"), QStringLiteral("de")});
}
} // namespace

TEST(UserLanguageTest, TheDesktopsLanguageIsChosenWhereThereIsATranslationElseEnglish)
{
    // The cases show the order: LC_ALL, then LC_MESSAGES, then LANG decide the locale, and
    // country, codeset and @ parts are dropped. A C or POSIX locale means English and LANGUAGE is
    // then ignored. Otherwise LANGUAGE's colon list is tried first, in order, skipping languages
    // without a translation, and an English entry stops the search at English.
    const struct
    {
        const char* why;
        QMap<QString, QString> environment;
        const char* language;
    } cases[] = {
        {"no locale at all", {}, ""},
        {"the C locale", {{"LANG", "C.UTF-8"}}, ""},
        {"the C locale ignores LANGUAGE", {{"LANG", "C"}, {"LANGUAGE", "fr"}}, ""},
        {"POSIX", {{"LC_ALL", "POSIX"}, {"LANGUAGE", "de"}}, ""},
        {"English", {{"LANG", "en_GB.UTF-8"}}, ""},
        {"French from LANG", {{"LANG", "fr_FR.UTF-8"}}, "fr"},
        {"German of Austria", {{"LANG", "de_AT.UTF-8@euro"}}, "de"},
        {"LC_MESSAGES before LANG",
         {{"LANG", "fr_FR.UTF-8"}, {"LC_MESSAGES", "de_DE.UTF-8"}},
         "de"},
        {"LC_ALL before the others",
         {{"LANG", "fr_FR.UTF-8"}, {"LC_MESSAGES", "fr_FR.UTF-8"}, {"LC_ALL", "de_DE"}},
         "de"},
        {"LANGUAGE before the locale", {{"LANG", "fr_FR.UTF-8"}, {"LANGUAGE", "de_CH:fr"}}, "de"},
        {"LANGUAGE with an English locale", {{"LANG", "en_US.UTF-8"}, {"LANGUAGE", "fr"}}, "fr"},
        {"a language without translation falls through",
         {{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "pt_BR:es"}},
         "de"},
        {"English first in LANGUAGE stays English",
         {{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "en_US:de"}},
         ""},
        {"an unknown language is English", {{"LANG", "ja_JP.UTF-8"}}, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(languageOf(c.environment), QString::fromLatin1(c.language)) << c.why;
}
