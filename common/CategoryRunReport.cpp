#include "CategoryRunReport.h"

#include <QDir>

CategoryRunReport::CategoryRunReport(QString folder) : folder_(std::move(folder)) {}

void CategoryRunReport::skip(const QString& missingFileName)
{
    skipped_ << missingFileName;
}

void CategoryRunReport::wrote(const QString& fileName)
{
    written_ << fileName;
}

void CategoryRunReport::fail(const QString& action, const QString& path, const QString& reason)
{
    failure_ = QStringLiteral("Could not %1 %2: %3").arg(action, path, reason);
}

QString CategoryRunReport::message(const QString& doneText) const
{
    QStringList paragraphs;
    if (failed()) {
        paragraphs << failure_
                   << QStringLiteral(
                          "The run stopped there; the categories before it are complete.");
    } else if (!doneText.isEmpty()) {
        paragraphs << doneText;
    }
    if (!skipped_.isEmpty()) {
        paragraphs << (folder_.isEmpty()
                           ? QStringLiteral("Skipped, as these files do not exist: ")
                           : QStringLiteral("Skipped, as these files do not exist in %1: ")
                                 .arg(QDir::toNativeSeparators(folder_))) +
                          skipped_.join(QStringLiteral(", "));
    }
    return paragraphs.join(QStringLiteral("\n\n"));
}
