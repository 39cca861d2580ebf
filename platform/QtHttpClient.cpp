#include "QtHttpClient.h"

#include "QtHttpFetch.h"
#include "QtHttpTransfer.h"

#include <QCoreApplication>
#include <QNetworkRequest>
#include <QSslConfiguration>
#include <QUrl>

namespace {
// Why an address cannot be fetched, or empty text when it can.
QString refusalOf(const QUrl& url)
{
    if (!url.isValid() || url.isRelative())
        return QCoreApplication::translate("QtHttpClient", "the address is not a valid URL");
    const QString scheme = url.scheme();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        return QCoreApplication::translate("QtHttpClient",
                                           "only http and https addresses are fetched");
    if (url.host().isEmpty())
        return QCoreApplication::translate("QtHttpClient", "the address is not a valid URL");
    return QString();
}
} // namespace

QtHttpClient::QtHttpClient(HttpLimits limits, QList<QSslCertificate> trustedAuthorities)
    : limits_(limits), trustedAuthorities_(std::move(trustedAuthorities))
{}

std::unique_ptr<HttpTransfer> QtHttpClient::fetch(const QString& address, Done done)
{
    const QUrl url(address, QUrl::StrictMode);
    const QString refusal = refusalOf(url);
    if (!refusal.isEmpty())
        return std::make_unique<QtHttpTransfer>(new QtHttpFetch(refusal, std::move(done)));

    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    request.setHeader(QNetworkRequest::UserAgentHeader, UserAgent);
    // The fetch's own size limit holds for the decoded body and says why it refuses one;
    // Qt's check would refuse a body that decodes to many times its size first, without a word.
    request.setDecompressedSafetyCheckThreshold(-1);
    if (!trustedAuthorities_.isEmpty()) {
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.setCaCertificates(trustedAuthorities_);
        request.setSslConfiguration(tls);
    }
    return std::make_unique<QtHttpTransfer>(
        new QtHttpFetch(manager_.get(request), limits_, std::move(done)));
}
