#pragma once

#include "HttpClient.h"

#include <QNetworkAccessManager>

// HttpClient over QNetworkAccessManager for http and https addresses; waits in a local event
// loop so windows keep painting. Connections are kept open between fetches.
class QtHttpClient : public HttpClient
{
public:
    static inline const QString UserAgent = QStringLiteral("Quorvel/" QUORVEL_VERSION);

    explicit QtHttpClient(HttpLimits limits = {});
    HttpResponse fetch(const QString& address) override;

private:
    HttpLimits limits_;
    QNetworkAccessManager manager_;
};
