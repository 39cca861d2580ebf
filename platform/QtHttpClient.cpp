#include "QtHttpClient.h"

#include <QEventLoop>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

namespace {
QString seconds(int milliseconds)
{
    return QString::number(milliseconds / 1000.0) + QStringLiteral(" s");
}

QString byteLimit(qint64 bytes)
{
    constexpr qint64 MiB = 1024 * 1024;
    if (bytes % MiB == 0)
        return QString::number(bytes / MiB) + QStringLiteral(" MiB");
    return QString::number(bytes) + QStringLiteral(" bytes");
}

QString tooLarge(qint64 limit)
{
    return QStringLiteral("the file is larger than ") + byteLimit(limit);
}

bool isWebAddress(const QUrl& url)
{
    const QString scheme = url.scheme();
    return url.isValid() && !url.host().isEmpty() &&
           (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}
} // namespace

QtHttpClient::QtHttpClient(HttpLimits limits) : limits_(limits) {}

HttpResponse QtHttpClient::fetch(const QString& address)
{
    HttpResponse response;
    const QUrl url(address, QUrl::StrictMode);
    if (!isWebAddress(url)) {
        response.error = QStringLiteral("only http and https addresses are fetched");
        return response;
    }
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(limits_.maxRedirects);
    request.setHeader(QNetworkRequest::UserAgentHeader, UserAgent);
    QNetworkReply* reply = manager_.get(request);

    QString failure;
    bool connecting = true;
    QTimer deadline;
    deadline.setSingleShot(true);
    // Every connection below ends with this scope, before the values they touch.
    QObject scope;
    const auto failWith = [&](const QString& reason) {
        if (failure.isEmpty())
            failure = reason;
        reply->abort();
    };
    // Until the request is out the connection deadline runs; after that every byte that
    // arrives restarts the stall deadline.
    const auto awaitConnection = [&] {
        connecting = true;
        deadline.start(limits_.connectTimeoutMs);
    };
    const auto awaitData = [&] {
        connecting = false;
        deadline.start(limits_.stallTimeoutMs);
    };
    QObject::connect(&deadline, &QTimer::timeout, &scope, [&] {
        failWith(connecting
                     ? QStringLiteral("no connection within ") + seconds(limits_.connectTimeoutMs)
                     : QStringLiteral("no data for ") + seconds(limits_.stallTimeoutMs));
    });
    QObject::connect(reply, &QNetworkReply::socketStartedConnecting, &scope, awaitConnection);
    QObject::connect(reply, &QNetworkReply::requestSent, &scope, awaitData);
    QObject::connect(reply, &QNetworkReply::redirected, &scope, [&] { response.body.clear(); });
    // Straight into the body, which holds the announced length: no copy on the way.
    const auto readArrived = [&] {
        const qsizetype held = response.body.size();
        response.body.resize(held + reply->bytesAvailable());
        const qint64 read = reply->read(response.body.data() + held, response.body.size() - held);
        response.body.resize(held + std::max<qint64>(read, 0));
    };
    QObject::connect(reply, &QNetworkReply::metaDataChanged, &scope, [&] {
        awaitData();
        const qint64 announced = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
        if (announced > 0 && announced <= limits_.maxBodyBytes)
            response.body.reserve(announced);
    });
    QObject::connect(reply, &QNetworkReply::downloadProgress, &scope,
                     [&](qint64 received, qint64 total) {
                         awaitData();
                         if (received > limits_.maxBodyBytes || total > limits_.maxBodyBytes)
                             failWith(tooLarge(limits_.maxBodyBytes));
                     });
    QObject::connect(reply, &QNetworkReply::readyRead, &scope, readArrived);

    awaitConnection();
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    deadline.stop();

    response.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (failure.isEmpty() && reply->error() == QNetworkReply::TooManyRedirectsError)
        failure = QStringLiteral("more than %1 redirects").arg(limits_.maxRedirects);
    if (failure.isEmpty() && response.status != 0 && response.status / 100 != 2) {
        failure = QStringLiteral("HTTP %1 %2")
                      .arg(response.status)
                      .arg(reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString());
        failure = failure.trimmed();
    }
    if (failure.isEmpty() && reply->error() == QNetworkReply::RemoteHostClosedError)
        failure = QStringLiteral("the connection was closed before the whole file arrived");
    if (failure.isEmpty() && reply->error() != QNetworkReply::NoError)
        failure = reply->errorString();
    if (failure.isEmpty() && response.status == 0)
        failure = QStringLiteral("no HTTP answer");

    if (failure.isEmpty()) {
        readArrived();
        response.ok = true;
    } else {
        response.error = failure;
        response.body = QByteArray();
    }
    reply->deleteLater();
    return response;
}
