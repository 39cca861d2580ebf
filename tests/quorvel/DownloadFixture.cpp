#include "DownloadFixture.h"

#include <QDir>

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
