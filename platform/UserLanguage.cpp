/*
 * Reads the desktop's locale variables, picks the first requested language that has a suite
 * translation, and installs that translation together with Qt's own into the running application.
 * desktopLanguages gathers the request list through an environment lookup that the caller passes
 * in. chosen matches that list against the offered names, and install builds the offered names
 * from the translation files in a folder. An empty result stands for English throughout, and
 * nothing is installed then.
 */
#include "UserLanguage.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

namespace {
// "fr_FR.UTF-8@euro" is "fr_FR": the codeset and the modifier do not choose the words.
QString withoutCodeset(const QString& name)
{
    QString language = name;
    // The dot is cut first and the '@' then looked for in what remains, so any tail after either
    // one is dropped.
    for (const QChar end : {QLatin1Char('.'), QLatin1Char('@')}) {
        const int at = language.indexOf(end);
        if (at >= 0)
            language.truncate(at);
    }
    return language;
}

bool isCLocale(const QString& language)
{
    return language.isEmpty() || language == QLatin1String("C") ||
           language == QLatin1String("POSIX");
}

bool isEnglish(const QString& language)
{
    return isCLocale(language) || language == QLatin1String("en") ||
           language.startsWith(QLatin1String("en_"));
}

void installTranslator(const QString& file, const QString& folder)
{
    // Parented to the application so an installed translator lives as long as it does; one that
    // fails to load is deleted at once.
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(file, folder))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}
} // namespace

QStringList UserLanguage::desktopLanguages(const std::function<QString(const char*)>& environment)
{
    QString locale;
    // The first non-empty of these wins, in this order.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = environment(name);
        if (!locale.isEmpty())
            break;
    }
    // As gettext has it: LANGUAGE counts only where a locale other than C is set.
    if (isCLocale(withoutCodeset(locale)))
        return {};
    // LANGUAGE entries come first, in their order, and the locale itself is the last choice.
    QStringList languages;
    for (const QString& language :
         environment("LANGUAGE").split(QLatin1Char(':'), Qt::SkipEmptyParts))
        languages << language;
    languages << locale;
    return languages;
}

QString UserLanguage::chosen(const QStringList& asked, const QStringList& offered)
{
    for (const QString& name : asked) {
        const QString language = withoutCodeset(name);
        if (isEnglish(language))
            return QString();
        if (offered.contains(language))
            return language;
        // Falls back to the part before '_': "de_AT" is served by "de" when only "de" is offered.
        const QString base = language.section(QLatin1Char('_'), 0, 0);
        if (offered.contains(base))
            return base;
    }
    return QString();
}

QString UserLanguage::install(const QString& translationsFolder)
{
    QStringList offered;
    const QString prefix = QStringLiteral("quorvel_");
    // "quorvel_fr.qm" yields "fr": the prefix and the three characters of ".qm" are cut off.
    for (const QString& file :
         QDir(translationsFolder).entryList({prefix + QStringLiteral("*.qm")}, QDir::Files))
        offered << file.mid(prefix.size()).chopped(3);
    const QString language = chosen(
        desktopLanguages([](const char* name) { return qEnvironmentVariable(name); }), offered);
    if (language.isEmpty())
        return language;
    // Qt's own texts (Yes, No, the file dialogs) first, so the suite's may override them.
    installTranslator(QStringLiteral("qtbase_") + language,
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    installTranslator(prefix + language, translationsFolder);
    return language;
}

QString UserLanguage::translationsFolderOf(const QString& programFolder)
{
    return programFolder + QStringLiteral("/translations");
}
