/*
 * Runs a loopback HTTP/1.1 server for tests that answers each request either from a file in one
 * folder or with a fault chosen for its exact target. accept gives every new socket its own
 * buffer. serveBuffered cuts complete request heads out of that buffer, records the target and
 * User-Agent, and hands the target to answer, which writes the reply and says whether the
 * connection may take another request. answer checks faults_ first and passes faults built from
 * file bytes to answerWithFile. Otherwise it serves the file that fileNameFor and fileFor resolve,
 * unless twoHourNotice refuses it. status_ carries the reply's status from answer back to
 * serveBuffered, which records any non-200 in refusedAt_.
 */
#include "LocalHttpServer.h"

#include <QFile>
#include <QRegularExpression>
#include <QSslServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrlQuery>
#include <memory>

namespace {
const QString MovedPrefix = QStringLiteral("/moved");

// Content-Length comes from announcedLength, not from body, so a reply can announce more bytes
// than it sends. Each header in extraHeaders must end with CRLF.
QByteArray response(int status, const QByteArray& reason, const QByteArray& body,
                    qint64 announcedLength, const QByteArray& extraHeaders = {})
{
    return "HTTP/1.1 " + QByteArray::number(status) + ' ' + reason +
           "\r\nContent-Type: text/plain\r\nContent-Length: " +
           QByteArray::number(announcedLength) + "\r\n" + extraHeaders + "\r\n" + body;
}

// Frames bytes as one chunk of chunked coding: the size in hex, then the bytes, so 26 bytes start
// with "1a\r\n". No closing zero-size chunk is added.
QByteArray chunk(const QByteArray& bytes)
{
    return QByteArray::number(bytes.size(), 16) + "\r\n" + bytes + "\r\n";
}

// A redirect from target to the same target below MovedPrefix.
QByteArray redirect(int status, const QByteArray& reason, const QString& target)
{
    // The redirect has no body, and its Location is a path only: /NORAD/elements/x.txt becomes
    // /moved/NORAD/elements/x.txt, which answer strips back to the plain target.
    return response(status, reason, {}, 0,
                    "Location: " + (MovedPrefix + target).toLatin1() + "\r\n");
}

QByteArray errorPage(int status, const QByteArray& reason)
{
    const QByteArray page = "<html><body><h1>" + reason + "</h1></body></html>";
    return response(status, reason, page, page.size());
}

// Takes the first header whose name matches case-insensitively after trimming. Lines still end in
// '\r' from the split on '\n', and trimmed() removes it. Lines with no colon, or a colon first,
// are skipped, and a header that is absent gives an empty string.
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
    : QObject(parent), folder_(std::move(folder))
{}

bool LocalHttpServer::listen(quint16 port)
{
    server_ = std::make_unique<QTcpServer>();
    connect(server_.get(), &QTcpServer::pendingConnectionAvailable, this, &LocalHttpServer::accept);
    return server_->listen(QHostAddress::LocalHost, port);
}

bool LocalHttpServer::listenWithTls(const QSslCertificate& certificate, const QSslKey& key)
{
    auto server = std::make_unique<QSslServer>();
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setLocalCertificate(certificate);
    tls.setPrivateKey(key);
    server->setSslConfiguration(tls);
    // Handed over once the handshake is done.
    connect(server.get(), &QTcpServer::pendingConnectionAvailable, this, &LocalHttpServer::accept);
    server_ = std::move(server);
    return server_->listen(QHostAddress::LocalHost);
}

QString LocalHttpServer::address() const
{
    const bool tls = qobject_cast<const QSslServer*>(server_.get()) != nullptr;
    return QStringLiteral("%1://127.0.0.1:%2")
        .arg(tls ? QStringLiteral("https") : QStringLiteral("http"))
        .arg(server_ ? server_->serverPort() : 0);
}

QString LocalHttpServer::addressWhereNothingListens()
{
    // Gets a free port from the system and closes it again, so nothing of this process is bound
    // there when the address is used.
    QTcpServer closed;
    closed.listen(QHostAddress::LocalHost);
    const quint16 port = closed.serverPort();
    closed.close();
    return QStringLiteral("http://127.0.0.1:%1").arg(port);
}

void LocalHttpServer::setFault(const QString& target, Fault fault)
{
    faults_.insert(target, fault);
}

void LocalHttpServer::clearFaults()
{
    faults_.clear();
}

void LocalHttpServer::keepTwoHourRule(std::function<QDateTime()> now)
{
    now_ = std::move(now);
}

void LocalHttpServer::servedElsewhere(const QString& target, const QDateTime& when)
{
    // Keyed by file name, not by target, so every address form of the same file shares one record.
    served_.insert(fileNameFor(target), when);
}

std::optional<QByteArray> LocalHttpServer::twoHourNotice(const QString& target)
{
    if (!now_)
        return std::nullopt;
    QString group;
    const QString name = fileNameFor(target, &group);
    const QDateTime now = now_();
    const auto served = served_.constFind(name);
    // A file never served, or served two hours or more ago, is served now and its time recorded.
    // If it was served at 10:00, a request at 11:30 (5400 s) gets the notice, and one at 12:00
    // (7200 s) is served and starts a new two hours.
    if (served == served_.constEnd() || served->secsTo(now) >= 2 * 60 * 60) {
        served_.insert(name, now);
        return std::nullopt;
    }
    // The notice names the earlier serving time in UTC, not the time of the refused request.
    return "GP data has not updated since your last successful\r\ndownload of GROUP=" +
           group.toLatin1() + " at " +
           served->toUTC().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toLatin1() +
           " UTC.\r\nData is updated once every 2 hours.\r\n";
}

void LocalHttpServer::accept()
{
    while (QTcpSocket* socket = server_->nextPendingConnection()) {
        // Shared with the lambda, so the bytes read so far outlive this loop and build up across
        // readyRead signals.
        auto buffer = std::make_shared<QByteArray>();
        connect(socket, &QTcpSocket::readyRead, this, [this, socket, buffer] {
            *buffer += socket->readAll();
            serveBuffered(socket, *buffer);
        });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        // Over https the request may have arrived during the handshake.
        if (socket->bytesAvailable() > 0)
            emit socket->readyRead();
    }
}

void LocalHttpServer::serveBuffered(QTcpSocket* socket, QByteArray& buffer)
{
    qsizetype end;
    // Handles every complete request head in the buffer, in order, so pipelined requests each get
    // an answer. A partial head waits for more bytes, and request bodies are never read.
    while ((end = buffer.indexOf("\r\n\r\n")) >= 0) {
        const QList<QByteArray> lines = buffer.left(end).split('\n');
        buffer.remove(0, end + 4);
        // A missing or malformed request line gives an empty target, which no file matches.
        const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
        const QString target = QString::fromLatin1(requestLine.value(1));
        requests_ << target;
        userAgents_ << headerValue(lines, "User-Agent");
        const QDateTime now = now_ ? now_() : QDateTime::currentDateTimeUtc();
        // The check comes before this request's own answer, so a first non-200 answer is not
        // counted. Only later requests within two hours of it are.
        if (refusedAt_ && refusedAt_->secsTo(now) < 2 * 60 * 60)
            ++requestsAfterRefusal_;
        status_ = 200;
        const bool takesMore = answer(socket, target);
        if (status_ != 200)
            refusedAt_ = now;
        if (!takesMore ||
            headerValue(lines, "Connection").compare("close", Qt::CaseInsensitive) == 0) {
            // Detaching this stops further bytes reaching serveBuffered. The OneByteASecond timer
            // is connected to the socket, not to this, so it keeps dripping.
            socket->disconnect(this);
            // Only a connection that could take more is closed here. In the false cases
            // answerWithFile has already closed the connection or leaves it open on purpose.
            if (takesMore)
                socket->disconnectFromHost();
            return;
        }
    }
}

bool LocalHttpServer::answer(QTcpSocket* socket, const QString& target)
{
    // The match is on the exact target, query included, so a redirect's /moved target is served
    // normally unless it has a fault of its own.
    const auto fault = faults_.constFind(target);
    if (fault != faults_.constEnd()) {
        switch (*fault) {
        case Fault::NotFound:
            status_ = 404;
            socket->write(errorPage(404, "Not Found"));
            return true;
        case Fault::Forbidden:
            status_ = 403;
            socket->write(errorPage(403, "Forbidden"));
            return true;
        case Fault::TooManyRequests:
            status_ = 429;
            socket->write(errorPage(429, "Too Many Requests"));
            return true;
        case Fault::ServerError:
            status_ = 500;
            socket->write(errorPage(500, "Internal Server Error"));
            return true;
        case Fault::Unavailable:
            status_ = 503;
            socket->write(errorPage(503, "Service Unavailable"));
            return true;
        case Fault::MovedPermanently:
            status_ = 301;
            socket->write(redirect(301, "Moved Permanently", target));
            return true;
        case Fault::Found:
            status_ = 302;
            socket->write(redirect(302, "Found", target));
            return true;
        case Fault::TemporaryRedirect:
            status_ = 307;
            socket->write(redirect(307, "Temporary Redirect", target));
            return true;
        case Fault::PermanentRedirect:
            status_ = 308;
            socket->write(redirect(308, "Permanent Redirect", target));
            return true;
        case Fault::EmptyBody:
            // EmptyBody, TextNotice and HtmlPage leave status_ at 200, so they never count as
            // refusals.
            socket->write(response(200, "OK", {}, 0));
            return true;
        case Fault::TextNotice: {
            const QByteArray notice = "No GP data found\r\n";
            socket->write(response(200, "OK", notice, notice.size()));
            return true;
        }
        case Fault::HtmlPage: {
            const QByteArray page = "<!DOCTYPE html>\n<html><head><title>Sign in</title></head>"
                                    "<body><p>Sign in to use this network.</p></body></html>\n";
            socket->write(response(200, "OK", page, page.size()));
            return true;
        }
        case Fault::NeverAnswers:
            return false;
        case Fault::PartialContent:
            // Like any status other than 200, 206 sets refusedAt_ in serveBuffered.
            status_ = 206;
            [[fallthrough]];
        case Fault::ChunkedCut:
        case Fault::NoLength:
        case Fault::NoLengthCutAtLineEnd:
        case Fault::OneByteASecond:
        case Fault::CompressedBody:
        case Fault::CompressionBomb:
        case Fault::Stall:
        case Fault::CutMidBody:
            // When no file serves the target, these faults drop to the normal path below, which
            // then answers 404.
            if (const QByteArray* file = fileFor(target))
                return answerWithFile(socket, *fault, *file);
            break;
        }
    }
    // Strips the prefix a redirect added, so /moved/files/SPACE/ALLDAT.TLE serves alldat.txt.
    const QString served = target.startsWith(MovedPrefix) ? target.mid(MovedPrefix.size()) : target;
    if (const QByteArray* file = fileFor(served)) {
        // The two-hour rule is applied only to files that exist, and it uses the unprefixed
        // target.
        if (const std::optional<QByteArray> notice = twoHourNotice(served)) {
            status_ = 403;
            socket->write(response(403, "Forbidden", *notice, notice->size()));
            return true;
        }
        socket->write(response(200, "OK", *file, file->size()));
        return true;
    }
    status_ = 404;
    socket->write(errorPage(404, "Not Found"));
    return true;
}

bool LocalHttpServer::answerWithFile(QTcpSocket* socket, Fault fault, const QByteArray& file)
{
    // Rounds down, so a 9-byte file gives a 4-byte half.
    const QByteArray half = file.left(file.size() / 2);
    switch (fault) {
    case Fault::PartialContent:
        // The range is inclusive: a 10-byte file sends a 5-byte half as "bytes 0-4/10".
        socket->write(response(206, "Partial Content", half, half.size(),
                               "Content-Range: bytes 0-" + QByteArray::number(half.size() - 1) +
                                   '/' + QByteArray::number(file.size()) + "\r\n"));
        return true;
    case Fault::CompressedBody:
    case Fault::CompressionBomb: {
        constexpr qsizetype BombBytes = 20 * 1024 * 1024;
        const QByteArray plain =
            fault == Fault::CompressedBody ? file : file.repeated(BombBytes / file.size() + 1);
        // qCompress puts the length before the zlib stream that "deflate" names.
        const QByteArray deflated = qCompress(plain).mid(4);
        socket->write(
            response(200, "OK", deflated, deflated.size(), "Content-Encoding: deflate\r\n"));
        return true;
    }
    case Fault::ChunkedCut:
        // Cut within a line, as a connection breaks down at any byte.
        socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\n"
                      "Transfer-Encoding: chunked\r\n\r\n" +
                      chunk(file.left(file.size() / 2 + 10)));
        // Breaking out closes the connection with no closing chunk, so the body stays incomplete.
        // For a file of 20 bytes or fewer, that one chunk holds the whole file.
        break;
    case Fault::NoLength:
    case Fault::NoLengthCutAtLineEnd: {
        const QByteArray body =
            fault == Fault::NoLength ? file : file.left(half.lastIndexOf('\n') + 1);
        socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nConnection: close\r\n\r\n" +
                      body);
        break;
    }
    case Fault::OneByteASecond: {
        // Announces the whole file's length but sends only its first byte; the timer sends the
        // rest.
        socket->write(response(200, "OK", file.left(1), file.size()));
        // Each byte would restart a time-out that waits for the next one.
        auto* drip = new QTimer(socket);
        // The timer is a child of the socket, so it is deleted with it. The captured counter
        // starts at 1 because the first byte went with the headers.
        connect(drip, &QTimer::timeout, socket,
                [socket, drip, file, sent = qsizetype(1)]() mutable {
                    if (sent < file.size())
                        socket->write(file.mid(sent++, 1));
                    else
                        drip->stop();
                });
        drip->start(1000);
        // False, so no further request is read, while the timer keeps the connection in use.
        return false;
    }
    default: // Stall and CutMidBody
        // Stall and CutMidBody both announce the whole length and send half. Only CutMidBody goes
        // on to close the connection.
        socket->write(response(200, "OK", half, file.size()));
        if (fault == Fault::Stall)
            return false;
        break;
    }
    socket->flush();
    socket->disconnectFromHost();
    return false;
}

QString LocalHttpServer::fileNameFor(const QString& target, QString* group)
{
    QString name;
    QString siteGroup;
    static const QString elements = QStringLiteral("/NORAD/elements/");
    // Maps each address form to a file name and to the group the site's notice names. An unknown
    // target gives empty strings for both.
    if (target == QLatin1String("/files/SPACE/ALLDAT.TLE")) {
        name = QStringLiteral("alldat.txt");
        siteGroup = QStringLiteral("active");
    } else if (target.startsWith(elements + QLatin1String("gp.php?"))) {
        const QUrlQuery query(target.mid(target.indexOf(QLatin1Char('?')) + 1));
        // The query "GROUP=stations&FORMAT=tle" gives group stations and file stations.txt. A
        // missing GROUP gives ".txt", which fileFor rejects.
        siteGroup = query.queryItemValue(QStringLiteral("GROUP"));
        if (siteGroup == QLatin1String("last-30-days"))
            name = QStringLiteral("tle-new.txt");
        else if (siteGroup == QLatin1String("active"))
            name = QStringLiteral("alldat.txt");
        else
            name = siteGroup + QLatin1String(".txt");
    } else if (target.startsWith(elements)) {
        // /NORAD/elements/weather.txt gives weather.txt, with the group taken as the text before
        // the first dot, weather.
        name = target.mid(elements.size());
        siteGroup = name.section(QLatin1Char('.'), 0, 0);
    }
    if (group)
        *group = siteGroup;
    return name;
}

QByteArray* LocalHttpServer::fileFor(const QString& target)
{
    const QString name = fileNameFor(target);
    static const QRegularExpression plainName(QStringLiteral("^[a-z0-9-]+\\.txt$"));
    // Only lower-case letters, digits and hyphens before ".txt" pass, so no slash or dot path can
    // reach outside folder_.
    if (!plainName.match(name).hasMatch())
        return nullptr;
    auto cached = files_.find(name);
    // A file is read once and then kept, so later changes on disk go unseen. A file that fails to
    // open is not cached and is tried again on the next request.
    if (cached == files_.end()) {
        QFile file(folder_ + QLatin1Char('/') + name);
        if (!file.open(QIODevice::ReadOnly))
            return nullptr;
        cached = files_.insert(name, file.readAll());
    }
    return &*cached;
}
