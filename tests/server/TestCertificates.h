#pragma once

#include <QSslCertificate>
#include <QSslKey>
#include <optional>

// A certificate authority of the test's own and a certificate it issued for 127.0.0.1, made
// with the openssl tool in a folder of the caller's. Only a client told to trust the authority
// trusts the certificate; the machine's store never learns of it.
struct TestCertificates
{
    QSslCertificate authority;
    QSslCertificate server;
    QSslKey serverKey;

    // Nothing when the tool is missing or fails.
    static std::optional<TestCertificates> make(const QString& folder);
};
