#include "QtHttpClient.h"

#include <QEventLoop>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

HttpResponse QtHttpClient::fetch(const QString& address)
{
    HttpResponse response;
    const QUrl url(address);
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Quorvel/" QUORVEL_VERSION));
    QNetworkReply* reply = manager_.get(request);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    response.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->error() == QNetworkReply::NoError && response.status / 100 == 2) {
        response.ok = true;
        response.body = reply->readAll();
    } else {
        response.error = reply->errorString();
    }
    reply->deleteLater();
    return response;
}
