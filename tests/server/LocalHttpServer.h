#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTcpServer>
#include <functional>
#include <memory>
#include <optional>

class QSslCertificate;
class QSslKey;
class QTcpSocket;

// A small HTTP/1.1 server on 127.0.0.1 that serves the category files of one folder at the
// paths both address forms use, and answers chosen targets with a fault instead:
//   /NORAD/elements/<name>.txt                     the file <name>.txt
//   /NORAD/elements/gp.php?GROUP=<group>&FORMAT=tle <group>.txt ("last-30-days" is tle-new.txt,
//                                                  "active" the combined file alldat.txt)
//   /files/SPACE/ALLDAT.TLE                        alldat.txt
// A redirect points to the target below /moved, which serves the same file. With the catalogue
// site's two-hour rule on, a second request for a file within two hours of serving it is
// refused with the site's notice.
class LocalHttpServer : public QObject
{
    Q_OBJECT
public:
    enum class Fault
    {
        NotFound,          // 404 with an error page
        Forbidden,         // 403 with an error page
        TooManyRequests,   // 429 with an error page
        ServerError,       // 500 with an error page
        Unavailable,       // 503 with an error page
        MovedPermanently,  // 301 to an address that serves the file
        Found,             // 302 to an address that serves the file
        TemporaryRedirect, // 307 to an address that serves the file
        PermanentRedirect, // 308 to an address that serves the file
        Stall,             // half the file, then silence with the connection open
        CutMidBody,        // half the file, then the connection closes
        EmptyBody,         // 200 with no bytes
        TextNotice,        // 200 with a short text notice in place of the file
        HtmlPage,          // 200 with a web page, as a proxy or a network's sign-in page sends
        PartialContent,    // 206 with the first half of the file
        ChunkedCut,        // chunked, the file up to within a line, then the connection closes
        NoLength,          // 200 without a length: the whole file, then the connection closes
        // 200 without a length: the file up to the last line end of its first half, then the
        // connection closes
        NoLengthCutAtLineEnd,
        OneByteASecond, // 200 with the file's length, then its bytes one a second
        CompressedBody, // 200 with the file deflated, and the deflated length
        // 200 with the file over and over to 20 MiB, deflated to a few hundredth of that
        CompressionBomb,
        NeverAnswers, // takes the request and says nothing, with the connection open
    };

    explicit LocalHttpServer(QString folder, QObject* parent = nullptr);

    // Listens on 127.0.0.1, on any free port unless one is given.
    bool listen(quint16 port = 0);
    // Listens on 127.0.0.1, on any free port, speaking https with that certificate.
    bool listenWithTls(const QSslCertificate& certificate, const QSslKey& key);
    // "http://127.0.0.1:<port>" (or "https://..."), without a trailing "/".
    QString address() const;
    // An http address on 127.0.0.1 where nothing listens.
    static QString addressWhereNothingListens();

    // Answers requests for target (path and query as sent) with the fault.
    void setFault(const QString& target, Fault fault);
    void clearFaults();

    // Keeps the catalogue site's rule on the clock given: the same file is served once in two
    // hours, and a request within them gets HTTP 403 with the site's notice that it has not
    // updated since that download.
    void keepTwoHourRule(std::function<QDateTime()> now);
    // Another program on the same address fetched the file at target at `when`.
    void servedElsewhere(const QString& target, const QDateTime& when);

    // The targets asked for, in order, and the User-Agent each request named.
    QStringList requests() const { return requests_; }
    // The requests that came within two hours after an answer other than 200 (on the clock of
    // the two-hour rule, where it is kept): what the site's firewall counts against a client.
    int requestsAfterRefusal() const { return requestsAfterRefusal_; }
    QStringList userAgents() const { return userAgents_; }

private:
    void accept();
    void serveBuffered(QTcpSocket* socket, QByteArray& buffer);
    // false when the connection must take no further requests
    bool answer(QTcpSocket* socket, const QString& target);
    // The answers made of a part or the whole of a file; false as answer's.
    bool answerWithFile(QTcpSocket* socket, Fault fault, const QByteArray& file);
    QByteArray* fileFor(const QString& target);
    // The name of the file target serves, and the group the site files it under.
    static QString fileNameFor(const QString& target, QString* group = nullptr);
    // The notice of the two-hour rule when it refuses target now.
    std::optional<QByteArray> twoHourNotice(const QString& target);

    QString folder_;
    std::unique_ptr<QTcpServer> server_;
    QHash<QString, Fault> faults_;
    QHash<QString, QByteArray> files_;
    QStringList requests_;
    QStringList userAgents_;
    std::function<QDateTime()> now_;
    // When each file was last served, by name.
    QHash<QString, QDateTime> served_;
    // The status of the answer being written, and when the last answer other than 200 went.
    int status_ = 0;
    std::optional<QDateTime> refusedAt_;
    int requestsAfterRefusal_ = 0;
};
