#include "DownloadOutcome.h"

#include <QCoreApplication>

QString DownloadOutcome::summary() const
{
    const QString savedText =
        saved == 1 ? QCoreApplication::translate("DownloadOutcome", "1 file was saved.")
                   : QCoreApplication::translate("DownloadOutcome", "%n files were saved.", nullptr,
                                                 saved);
    if (failed == 0)
        return QCoreApplication::translate("DownloadOutcome", "The scheduled download is done: %1")
            .arg(savedText);
    return QCoreApplication::translate("DownloadOutcome",
                                       "The scheduled download had failures: %1 First failure: "
                                       "%2 The status window holds the rest.")
        .arg(savedText, firstFailure);
}
