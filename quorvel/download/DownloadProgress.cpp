#include "DownloadProgress.h"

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
        return sizeText(received) + QStringLiteral(" received");
    return sizeText(received) + QStringLiteral(" of ") + sizeText(total);
}

QString DownloadProgress::tipLine() const
{
    const int share = percent();
    return QStringLiteral("Downloading ") + file + QStringLiteral(": ") +
           (share < 0 ? QString() : QString::number(share) + QStringLiteral("%, ")) + bytesText();
}
