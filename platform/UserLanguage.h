#pragma once

#include <QString>
#include <QStringList>
#include <functional>

// The language the programs speak: the desktop's, where the suite has a translation, else
// English. Read as every desktop program reads it: LANGUAGE (a list, first choice first), then
// LC_ALL, LC_MESSAGES and LANG. The C locale, or none at all, means English whatever LANGUAGE
// says.
class UserLanguage
{
public:
    // The languages asked for, first choice first, as the environment names them ("fr_FR.UTF-8").
    static QStringList desktopLanguages(const std::function<QString(const char*)>& environment);

    // The first asked-for language that has a translation among those offered ("fr", "de");
    // empty for English. English ahead of a translated language keeps English.
    static QString chosen(const QStringList& asked, const QStringList& offered);

    // Installs the suite's translation and Qt's own for the desktop's language into the running
    // application; the suite's translations are quorvel_<language>.qm in the folder given.
    // Returns the language installed, empty for English.
    static QString install(const QString& translationsFolder);

    // The folder of the suite's translations beside the programs.
    static QString translationsFolderOf(const QString& programFolder);
};
