#pragma once

#include "LocalHttpServer.h"
#include "QtHttpClient.h"
#include "QuorvelFixture.h"

// quorvel's services downloading from a local server of the sample category files, with a
// target folder and time-outs of a second.
class DownloadFixture : public QuorvelFixture
{
protected:
    void SetUp() override;

    static HttpLimits quickLimits();
    QString target() const { return temp.filePath("target") + '/'; }
    // What the status window shows, while it is loaded.
    static QString statusWindowText();

    LocalHttpServer server{QStringLiteral(QUORVEL_TEST_DATA "/tle")};
    QtHttpClient http{quickLimits()};
};
