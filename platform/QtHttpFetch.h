#pragma once

#include "HttpClient.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>

class QNetworkReply;

// The work of one QtHttpClient fetch: watches the reply's deadlines and size, collects its
// body and hands the outcome on once it has finished. It deletes itself, always later, from
// the event loop, so that whoever gets the outcome may abandon it at any moment.
class QtHttpFetch : public QObject
{
    Q_OBJECT
public:
    // Follows reply, which it owns from now on.
    QtHttpFetch(QNetworkReply* reply, const HttpLimits& limits, HttpClient::Done done);
    // A fetch refused before it started, for that reason.
    QtHttpFetch(const QString& refusal, HttpClient::Done done);
    ~QtHttpFetch() override;

    // Stops the fetch: done is never called.
    void abandon();
    // See HttpTransfer::onProgress.
    void onProgress(HttpTransfer::Progress progress);

private:
    // Lets go of the reply without a word to the owner.
    void stop();
    void awaitConnection();
    void awaitData();
    void deadlinePassed();
    void failWith(const QString& reason, bool noConnection = false);
    // The failure of a body over the size limit.
    QString tooLarge() const;
    void readArrived();
    // The body grew: tells the owner how far it has come, or has that told soon.
    void progressed();
    // Tells the owner how far the body has come.
    void tellProgress();
    void replyFinished();
    // Why the finished reply failed, or empty text when its body is the whole file.
    QString failureOf(const QNetworkReply& reply) const;
    void deliver(const HttpResponse& response);

    HttpLimits limits_;
    HttpClient::Done done_;
    HttpTransfer::Progress progress_;
    QElapsedTimer sinceProgress_; // since progress was last told
    QTimer progressDue_;          // tells what came within the interval at its end
    qint64 received_ = 0;
    qint64 total_ = -1;
    QPointer<QNetworkReply> reply_;
    QTimer deadline_;       // the connection's, then the stall's
    QTimer answerDeadline_; // the whole answer's
    bool connecting_ = true;
    QString failure_;
    bool noConnection_ = false;
    QStringList certificateErrors_;
    QByteArray body_;
};
