/*
 * Sets up DownloadFixture: SetUp starts the local server, makes the target folder and points the
 * services' HTTP client and both download addresses at that server. The helpers give one-second
 * time-outs and read the status window's text.
 */
#include "DownloadFixture.h"

#include "Dialog.h"

#include <QApplication>
#include <QDir>
#include <QPlainTextEdit>

void DownloadFixture::SetUp()
{
    ASSERT_TRUE(server.listen());
    ASSERT_TRUE(QDir(temp.path()).mkpath("target"));
    services.http = &http;
    services.config.categoryAddress = server.address() + "/NORAD/elements/{file}";
    services.config.combinedAddress = server.address() + "/files/SPACE/ALLDAT.TLE";
}

HttpLimits DownloadFixture::quickLimits()
{
    HttpLimits limits;
    limits.connectTimeoutMs = 1000;
    limits.stallTimeoutMs = 1000;
    return limits;
}

QString DownloadFixture::statusWindowText()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (const auto* status = qobject_cast<Dialog*>(window))
            return status->Text3->toPlainText();
    }
    return QString();
}
