#include "DownloadOutcome.h"

QString DownloadOutcome::summary() const
{
    const QString savedText = saved == 1 ? QStringLiteral("1 file was saved.")
                                         : QStringLiteral("%1 files were saved.").arg(saved);
    if (failed == 0)
        return QStringLiteral("The scheduled download is done: ") + savedText;
    return QStringLiteral("The scheduled download had failures: ") + savedText +
           QStringLiteral(" First failure: ") + firstFailure +
           QStringLiteral(" The status window holds the rest.");
}
