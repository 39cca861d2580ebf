#pragma once

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTcpServer>

class QTcpSocket;

// A small HTTP/1.1 server on 127.0.0.1 that serves the category files of one folder at the
// paths both address forms use, and answers chosen targets with a fault instead:
//   /NORAD/elements/<name>.txt                     the file <name>.txt
//   /NORAD/elements/gp.php?GROUP=<group>&FORMAT=tle <group>.txt ("last-30-days" is tle-new.txt,
//                                                  "active" the combined file alldat.txt)
//   /files/SPACE/ALLDAT.TLE                        alldat.txt
class LocalHttpServer : public QObject
{
    Q_OBJECT
public:
    enum class Fault
    {
        NotFound,        // 404 with an error page
        Forbidden,       // 403 with an error page
        TooManyRequests, // 429 with an error page
        ServerError,     // 500 with an error page
        Redirect,        // a chain of redirects that ends at the file
        RedirectLoop,    // a redirect to the target itself, for ever
        Stall,           // half the file, then silence with the connection open
        CutMidBody,      // half the file, then the connection closes
        EmptyBody,       // 200 with no bytes
    };

    explicit LocalHttpServer(QString folder, QObject* parent = nullptr);

    // Listens on 127.0.0.1, on any free port unless one is given.
    bool listen(quint16 port = 0);
    // "http://127.0.0.1:<port>", without a trailing "/".
    QString address() const;

    // Answers requests for target (path and query as sent) with the fault; a Redirect sends
    // that many redirects before the file.
    void setFault(const QString& target, Fault fault, int redirects = 1);
    void clearFaults();

    // The targets asked for, in order, and the User-Agent each request named.
    QStringList requests() const { return requests_; }
    QStringList userAgents() const { return userAgents_; }

private:
    struct Planned
    {
        Fault fault;
        int redirects;
    };

    void accept();
    void serveBuffered(QTcpSocket* socket, QByteArray& buffer);
    // false when the connection must take no further requests
    bool answer(QTcpSocket* socket, const QString& target);
    QByteArray* fileFor(const QString& target);

    QString folder_;
    QTcpServer server_;
    QHash<QString, Planned> faults_;
    QHash<QString, QByteArray> files_;
    QStringList requests_;
    QStringList userAgents_;
};
