#pragma once

#include <QByteArray>
#include <QString>

struct HttpResponse
{
    bool ok = false; // a 2xx answer whose whole body arrived
    int status = 0;  // the HTTP status of the last answer, 0 when no answer came
    QByteArray body; // empty unless ok
    QString error;   // why the fetch failed, in words for the user
};

// How long and how much a fetch may take before it fails.
struct HttpLimits
{
    int connectTimeoutMs = 30'000; // until the request has gone out on an open connection
    int stallTimeoutMs = 60'000;   // without a byte arriving once the request is out
    qint64 maxBodyBytes = 64LL * 1024 * 1024;
    int maxRedirects = 10;
};

// One blocking fetch per address. The caller's windows keep painting while it waits, but take
// no user input meanwhile.
class HttpClient
{
public:
    virtual ~HttpClient() = default;
    virtual HttpResponse fetch(const QString& address) = 0;
};
