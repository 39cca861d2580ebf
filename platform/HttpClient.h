#pragma once

#include <QByteArray>
#include <QString>

struct HttpResponse
{
    bool ok = false; // a 2xx answer whose whole body arrived
    int status = 0;  // the HTTP status, 0 when no answer came
    QByteArray body; // empty unless ok
    QString error;   // why the fetch failed, in words for the user
};

// One blocking fetch per address. The caller's windows keep painting while it waits.
class HttpClient
{
public:
    virtual ~HttpClient() = default;
    virtual HttpResponse fetch(const QString& address) = 0;
};
