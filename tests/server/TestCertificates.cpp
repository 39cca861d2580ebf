#include "TestCertificates.h"

#include <QDir>
#include <QFile>
#include <QProcess>

namespace {
// Succeeds only when the tool finishes within 30 seconds, exits normally and returns 0. A tool
// that cannot start fails here too, and its merged output goes into the warning.
bool openssl(const QString& folder, const QStringList& arguments)
{
    QProcess tool;
    tool.setWorkingDirectory(folder);
    tool.setProcessChannelMode(QProcess::MergedChannels);
    tool.start(QStringLiteral("openssl"), arguments);
    const bool made = tool.waitForFinished(30'000) && tool.exitStatus() == QProcess::NormalExit &&
                      tool.exitCode() == 0;
    if (!made)
        qWarning("openssl failed: %s", tool.readAll().constData());
    return made;
}

QByteArray contents(const QString& path)
{
    QFile file(path);
    // An unreadable file gives empty bytes, which make a null certificate or key, so make returns
    // nothing.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

std::optional<TestCertificates> TestCertificates::make(const QString& folder)
{
    const QStringList ecKey{
        QStringLiteral("-newkey"), QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
        QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes")};
    {
        // Written in its own block so the file is closed, with its bytes on disk, before openssl
        // reads it as -extfile.
        QFile extensions(QDir(folder).filePath(QStringLiteral("server.ext")));
        if (!extensions.open(QIODevice::WriteOnly))
            return std::nullopt;
        extensions.write("basicConstraints=CA:FALSE\n"
                         "subjectAltName=IP:127.0.0.1\n"
                         "extendedKeyUsage=serverAuth\n");
    }
    // The runs go in this order and stop at the first failure: a self-signed authority, then a
    // server key and request, then the authority signing that request with server.ext's
    // extensions. -nodes leaves the keys unencrypted so QSslKey reads them without a passphrase,
    // and both certificates last two days.
    const bool made =
        openssl(folder, QStringList{QStringLiteral("req"), QStringLiteral("-x509")} + ecKey +
                            QStringList{QStringLiteral("-keyout"), QStringLiteral("ca.key"),
                                        QStringLiteral("-out"), QStringLiteral("ca.pem"),
                                        QStringLiteral("-days"), QStringLiteral("2"),
                                        QStringLiteral("-subj"),
                                        QStringLiteral("/CN=Quorvel test authority")}) &&
        openssl(folder,
                QStringList{QStringLiteral("req")} + ecKey +
                    QStringList{QStringLiteral("-keyout"), QStringLiteral("server.key"),
                                QStringLiteral("-out"), QStringLiteral("server.csr"),
                                QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1")}) &&
        openssl(folder,
                {QStringLiteral("x509"), QStringLiteral("-req"), QStringLiteral("-in"),
                 QStringLiteral("server.csr"), QStringLiteral("-CA"), QStringLiteral("ca.pem"),
                 QStringLiteral("-CAkey"), QStringLiteral("ca.key"),
                 QStringLiteral("-CAcreateserial"), QStringLiteral("-days"), QStringLiteral("2"),
                 QStringLiteral("-extfile"), QStringLiteral("server.ext"), QStringLiteral("-out"),
                 QStringLiteral("server.pem")});
    if (!made)
        return std::nullopt;

    const QDir dir(folder);
    TestCertificates certificates;
    certificates.authority = QSslCertificate(contents(dir.filePath(QStringLiteral("ca.pem"))));
    certificates.server = QSslCertificate(contents(dir.filePath(QStringLiteral("server.pem"))));
    // Read as an EC key in PEM, which matches the prime256v1 keys made above.
    certificates.serverKey =
        QSslKey(contents(dir.filePath(QStringLiteral("server.key"))), QSsl::Ec, QSsl::Pem);
    if (certificates.authority.isNull() || certificates.server.isNull() ||
        certificates.serverKey.isNull())
        return std::nullopt;
    return certificates;
}
