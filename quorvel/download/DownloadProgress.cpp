#include "DownloadProgress.h"

#include <QCoreApplication>
#include <QLocale>
#include <algorithm>

namespace {
// In the same words whatever the user's language: "512 bytes", "1.2 MB".
QString sizeText(qint64 bytes)
{
    return QLocale::c().formattedDataSize(bytes, 1, QLocale::DataSizeTraditionalFormat);
}
} // namespace

int DownloadProgress::percent() const
{
    if (total <= 0)
        return -1;
    return int(std::clamp<qint64>(received * 100 / total, 0, 100));
}

QString DownloadProgress::bytesText() const
{
    if (percent() < 0)
        return QCoreApplication::translate("DownloadProgress", "%1 received")
            .arg(sizeText(received));
    return QCoreApplication::translate("DownloadProgress", "%1 of %2")
        .arg(sizeText(received), sizeText(total));
}

QString DownloadProgress::tipLine() const
{
    const int share = percent();
    if (share < 0)
        return QCoreApplication::translate("DownloadProgress", "Downloading %1: %2")
            .arg(file, bytesText());
    return QCoreApplication::translate("DownloadProgress", "Downloading %1: %2%, %3")
        .arg(file)
        .arg(share)
        .arg(bytesText());
}
