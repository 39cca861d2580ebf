#pragma once

#include "HttpClient.h"

#include <QList>
#include <QNetworkAccessManager>
#include <QSslCertificate>

// HttpClient over QNetworkAccessManager for http and https addresses, driven by the network's
// signals on the caller's thread. Connections are kept open between fetches.
class QtHttpClient : public HttpClient
{
public:
    static inline const QString UserAgent = QStringLiteral("Quorvel/" QUORVEL_VERSION);

    // With trustedAuthorities given, https sites must prove themselves with a certificate from
    // one of them, in place of the system's authorities.
    explicit QtHttpClient(HttpLimits limits = {}, QList<QSslCertificate> trustedAuthorities = {});
    std::unique_ptr<HttpTransfer> fetch(const QString& address, Done done) override;
    void setLimits(const HttpLimits& limits) override { limits_ = limits; }

private:
    HttpLimits limits_;
    QList<QSslCertificate> trustedAuthorities_;
    QNetworkAccessManager manager_;
};
