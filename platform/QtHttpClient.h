#pragma once

#include "HttpClient.h"

#include <QNetworkAccessManager>

// HttpClient over QNetworkAccessManager; waits in a local event loop so windows keep painting.
class QtHttpClient : public HttpClient
{
public:
    HttpResponse fetch(const QString& address) override;

private:
    QNetworkAccessManager manager_;
};
