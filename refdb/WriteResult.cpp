/*
 * Builds every WriteResult through the private constructor: success carries no message, and each
 * failure a translated text that the editor shows as it stands. Only databaseBusy sets the busy
 * flag, so only that failure tells the caller that trying again later may succeed. Every path in a
 * message is given with the platform's native separators.
 */
#include "WriteResult.h"

#include "LocaleText.h"

#include <QCoreApplication>
#include <QDir>

// busy defaults to false, so failure and the named failures other than databaseBusy are never
// busy.
WriteResult::WriteResult(bool ok, QString message, bool busy)
    : ok_(ok), busy_(busy), message_(std::move(message))
{}

WriteResult WriteResult::success()
{
    return WriteResult(true, QString());
}

WriteResult WriteResult::failure(QString message)
{
    return WriteResult(false, std::move(message));
}

WriteResult WriteResult::nameRefused()
{
    return failure(QCoreApplication::translate(
        "WriteResult", "A satellite name cannot hold a double quote (\"), a carriage "
                       "return or a line feed. Nothing was stored."));
}

WriteResult WriteResult::databaseBusy()
{
    return WriteResult(false,
                       QCoreApplication::translate(
                           "WriteResult", "The reference database is in use by another program. "
                                          "Nothing was stored; please try again."),
                       true);
}

WriteResult WriteResult::readOnlyFolder(const QString& folder)
{
    return failure(
        QCoreApplication::translate("WriteResult",
                                    "The folder %1 is read-only for you, so the reference database "
                                    "there cannot be changed. Nothing was stored.")
            .arg(QDir::toNativeSeparators(folder)));
}

WriteResult WriteResult::changedByAnotherProgram()
{
    return failure(QCoreApplication::translate(
        "WriteResult", "The reference database was changed by another program. "
                       "Nothing was stored; reload the list and try again."));
}

WriteResult WriteResult::tooLarge()
{
    return failure(
        QCoreApplication::translate(
            "WriteResult", "The reference database cannot grow past %1 bytes. Nothing was stored.")
            .arg(LocaleText::current().count(2147483647)));
}

WriteResult WriteResult::fileFailure(const QString& path, const QString& error)
{
    return failure(QCoreApplication::translate(
                       "WriteResult", "The reference database could not be changed: %1: %2")
                       .arg(QDir::toNativeSeparators(path), error));
}
