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
    // Whole sentences, so that a translation can put the words in its own order.
    if (action == QLatin1String("read"))
        failure_ = tr("Could not read %1: %2").arg(path, reason);
    else if (action == QLatin1String("write"))
        failure_ = tr("Could not write %1: %2").arg(path, reason);
    else
        failure_ = tr("Could not delete %1: %2").arg(path, reason);
}

QString CategoryRunReport::message(const QString& doneText) const
{
    QStringList paragraphs;
    if (failed()) {
        paragraphs << failure_
                   << tr("The run stopped there; the categories before it are complete.");
    } else if (!doneText.isEmpty()) {
        paragraphs << doneText;
    }
    if (!skipped_.isEmpty()) {
        paragraphs << (folder_.isEmpty() ? tr("Skipped, as these files do not exist: ")
                                         : tr("Skipped, as these files do not exist in %1: ")
                                               .arg(QDir::toNativeSeparators(folder_))) +
                          skipped_.join(QStringLiteral(", "));
    }
    return paragraphs.join(QStringLiteral("\n\n"));
}
