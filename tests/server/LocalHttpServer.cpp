#include "LocalHttpServer.h"

#include <QFile>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QUrlQuery>
#include <memory>

namespace {
const QString HopPrefix = QStringLiteral("/hop/");

QByteArray response(int status, const QByteArray& reason, const QByteArray& body,
                    qint64 announcedLength, const QByteArray& extraHeaders = {})
{
    return "HTTP/1.1 " + QByteArray::number(status) + ' ' + reason +
           "\r\nContent-Type: text/plain\r\nContent-Length: " +
           QByteArray::number(announcedLength) + "\r\n" + extraHeaders + "\r\n" + body;
}

QByteArray errorPage(int status, const QByteArray& reason)
{
    const QByteArray page = "<html><body><h1>" + reason + "</h1></body></html>";
    return response(status, reason, page, page.size());
}

QString headerValue(const QList<QByteArray>& lines, const QByteArray& name)
{
    for (const QByteArray& line : lines) {
        const qsizetype colon = line.indexOf(':');
        if (colon > 0 && line.left(colon).trimmed().compare(name, Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(line.mid(colon + 1).trimmed());
    }
    return {};
}
} // namespace

LocalHttpServer::LocalHttpServer(QString folder, QObject* parent)
    : QObject(parent), folder_(std::move(folder)), server_(this)
{
    connect(&server_, &QTcpServer::newConnection, this, &LocalHttpServer::accept);
}

bool LocalHttpServer::listen(quint16 port)
{
    return server_.listen(QHostAddress::LocalHost, port);
}

QString LocalHttpServer::address() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(server_.serverPort());
}

void LocalHttpServer::setFault(const QString& target, Fault fault, int redirects)
{
    faults_.insert(target, {fault, redirects});
}

void LocalHttpServer::clearFaults()
{
    faults_.clear();
}

void LocalHttpServer::accept()
{
    while (QTcpSocket* socket = server_.nextPendingConnection()) {
        auto buffer = std::make_shared<QByteArray>();
        connect(socket, &QTcpSocket::readyRead, this, [this, socket, buffer] {
            *buffer += socket->readAll();
            serveBuffered(socket, *buffer);
        });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
}

void LocalHttpServer::serveBuffered(QTcpSocket* socket, QByteArray& buffer)
{
    qsizetype end;
    while ((end = buffer.indexOf("\r\n\r\n")) >= 0) {
        const QList<QByteArray> lines = buffer.left(end).split('\n');
        buffer.remove(0, end + 4);
        const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
        const QString target = QString::fromLatin1(requestLine.value(1));
        requests_ << target;
        userAgents_ << headerValue(lines, "User-Agent");
        const bool takesMore = answer(socket, target);
        if (!takesMore ||
            headerValue(lines, "Connection").compare("close", Qt::CaseInsensitive) == 0) {
            socket->disconnect(this);
            if (takesMore)
                socket->disconnectFromHost();
            return;
        }
    }
}

bool LocalHttpServer::answer(QTcpSocket* socket, const QString& target)
{
    // A hop of a redirect chain: "/hop/<left>" then the target it started from.
    static const QRegularExpression hop(QStringLiteral("^/hop/(\\d+)(/.*)$"));
    const QRegularExpressionMatch hopMatch = hop.match(target);
    const QString original = hopMatch.hasMatch() ? hopMatch.captured(2) : target;
    const auto planned = faults_.constFind(original);
    if (planned != faults_.constEnd()) {
        const int left = hopMatch.hasMatch() ? hopMatch.captured(1).toInt() : planned->redirects;
        switch (planned->fault) {
        case Fault::NotFound:
            socket->write(errorPage(404, "Not Found"));
            return true;
        case Fault::Forbidden:
            socket->write(errorPage(403, "Forbidden"));
            return true;
        case Fault::TooManyRequests:
            socket->write(errorPage(429, "Too Many Requests"));
            return true;
        case Fault::ServerError:
            socket->write(errorPage(500, "Internal Server Error"));
            return true;
        case Fault::RedirectLoop:
            socket->write(response(302, "Found", {}, 0, "Location: " + target.toLatin1() + "\r\n"));
            return true;
        case Fault::Redirect:
            if (left > 0) {
                const QString next = HopPrefix + QString::number(left - 1) + original;
                socket->write(
                    response(302, "Found", {}, 0, "Location: " + next.toLatin1() + "\r\n"));
                return true;
            }
            break;
        case Fault::EmptyBody:
            socket->write(response(200, "OK", {}, 0));
            return true;
        case Fault::Stall:
        case Fault::CutMidBody:
            if (const QByteArray* file = fileFor(original)) {
                socket->write(response(200, "OK", file->left(file->size() / 2), file->size()));
                if (planned->fault == Fault::CutMidBody) {
                    socket->flush();
                    socket->disconnectFromHost();
                }
                return false;
            }
            break;
        }
    }
    if (const QByteArray* file = fileFor(original)) {
        socket->write(response(200, "OK", *file, file->size()));
        return true;
    }
    socket->write(errorPage(404, "Not Found"));
    return true;
}

QByteArray* LocalHttpServer::fileFor(const QString& target)
{
    QString name;
    static const QString elements = QStringLiteral("/NORAD/elements/");
    if (target == QLatin1String("/files/SPACE/ALLDAT.TLE")) {
        name = QStringLiteral("alldat.txt");
    } else if (target.startsWith(elements + QLatin1String("gp.php?"))) {
        const QUrlQuery query(target.mid(target.indexOf(QLatin1Char('?')) + 1));
        const QString group = query.queryItemValue(QStringLiteral("GROUP"));
        if (group == QLatin1String("last-30-days"))
            name = QStringLiteral("tle-new.txt");
        else if (group == QLatin1String("active"))
            name = QStringLiteral("alldat.txt");
        else
            name = group + QLatin1String(".txt");
    } else if (target.startsWith(elements)) {
        name = target.mid(elements.size());
    }
    static const QRegularExpression plainName(QStringLiteral("^[a-z0-9-]+\\.txt$"));
    if (!plainName.match(name).hasMatch())
        return nullptr;
    auto cached = files_.find(name);
    if (cached == files_.end()) {
        QFile file(folder_ + QLatin1Char('/') + name);
        if (!file.open(QIODevice::ReadOnly))
            return nullptr;
        cached = files_.insert(name, file.readAll());
    }
    return &*cached;
}
