#pragma once

#include <QCoreApplication>
#include <QLocale>
#include <QString>
#include <QTranslator>

// The suite's words and the locale's forms of one locale for the life of the object: the
// suite's translation of its language from the built program folder, where there is one, and
// QLocale's default. What was there before comes back after.
class ScopedLanguage
{
public:
    // `locale`: "fr_FR", "de_DE", "en_US" or "C".
    explicit ScopedLanguage(const QString& locale)
    {
        QLocale::setDefault(QLocale(locale));
        const QString language = locale.section(QLatin1Char('_'), 0, 0);
        installed_ = translator_.load(QStringLiteral("quorvel_") + language,
                                      QStringLiteral(QUORVEL_PROGRAM_DIR "/translations")) &&
                     QCoreApplication::installTranslator(&translator_);
    }
    ~ScopedLanguage()
    {
        if (installed_)
            QCoreApplication::removeTranslator(&translator_);
        QLocale::setDefault(before_);
    }
    ScopedLanguage(const ScopedLanguage&) = delete;
    ScopedLanguage& operator=(const ScopedLanguage&) = delete;

    // Whether the language has a translation that is now in use.
    bool translated() const { return installed_; }

private:
    QLocale before_;
    QTranslator translator_;
    bool installed_ = false;
};
