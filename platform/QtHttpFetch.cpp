#include "QtHttpFetch.h"

#include "LocaleText.h"

#include <QCoreApplication>
#include <QNetworkReply>
#include <QSslError>

namespace {
// A notice is a few lines; an error page may be long.
constexpr qsizetype RefusalTextBytes = 2048;

// "1.5 s", in the user's locale: as many decimals as the limit has.
QString seconds(int milliseconds)
{
    const int decimals = milliseconds % 1000 == 0  ? 0
                         : milliseconds % 100 == 0 ? 1
                         : milliseconds % 10 == 0  ? 2
                                                   : 3;
    return LocaleText::current().decimal(milliseconds / 1000.0, decimals) + QStringLiteral(" s");
}

// Errors that mean no connection to the site could be opened at all.
bool opensNoConnection(QNetworkReply::NetworkError error)
{
    switch (error) {
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyTimeoutError:
        return true;
    default:
        return false;
    }
}

// Only a whole file: a 206 is a part of one, and other 2xx answers carry no file.
bool isWholeFile(int status)
{
    return status == 200 || status == 203;
}

// The whole address a redirect points to, which the user can write in place of the old one;
// empty when the reply is no redirect.
QString movedToOf(const QNetworkReply& reply)
{
    const QUrl target = reply.attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
    if (target.isEmpty())
        return QString();
    return reply.url().resolved(target).toString();
}
} // namespace

QtHttpFetch::QtHttpFetch(QNetworkReply* reply, const HttpLimits& limits, HttpClient::Done done)
    : limits_(limits), done_(std::move(done)), reply_(reply)
{
    deadline_.setSingleShot(true);
    connect(&deadline_, &QTimer::timeout, this, &QtHttpFetch::deadlinePassed);
    answerDeadline_.setSingleShot(true);
    connect(&answerDeadline_, &QTimer::timeout, this, [this] {
        failWith(QCoreApplication::translate("QtHttpFetch", "the answer took longer than %1")
                     .arg(seconds(limits_.answerTimeoutMs)));
    });
    answerDeadline_.start(limits_.answerTimeoutMs);
    progressDue_.setSingleShot(true);
    connect(&progressDue_, &QTimer::timeout, this, &QtHttpFetch::tellProgress);
    // Until the request is out the connection deadline runs; after that every byte that
    // arrives restarts the stall deadline.
    connect(reply, &QNetworkReply::socketStartedConnecting, this, &QtHttpFetch::awaitConnection);
    connect(reply, &QNetworkReply::requestSent, this, &QtHttpFetch::awaitData);
    connect(reply, &QNetworkReply::metaDataChanged, this, [this] {
        awaitData();
        const qint64 announced = reply_->header(QNetworkRequest::ContentLengthHeader).toLongLong();
        if (announced > 0 && announced <= limits_.maxBodyBytes)
            body_.reserve(announced);
    });
    connect(reply, &QNetworkReply::downloadProgress, this, [this](qint64 received, qint64 total) {
        awaitData();
        if (received > limits_.maxBodyBytes || total > limits_.maxBodyBytes)
            failWith(tooLarge());
    });
    connect(reply, &QNetworkReply::sslErrors, this, [this](const QList<QSslError>& errors) {
        for (const QSslError& error : errors)
            certificateErrors_ << error.errorString();
    });
    connect(reply, &QNetworkReply::readyRead, this, [this] {
        const qsizetype held = body_.size();
        readArrived();
        if (body_.size() > held)
            progressed();
    });
    connect(reply, &QNetworkReply::finished, this, &QtHttpFetch::replyFinished);
    awaitConnection();
}

QtHttpFetch::QtHttpFetch(const QString& refusal, HttpClient::Done done) : done_(std::move(done))
{
    QTimer::singleShot(0, this, [this, refusal] {
        HttpResponse response;
        response.error = refusal;
        deliver(response);
    });
}

QtHttpFetch::~QtHttpFetch()
{
    stop();
}

void QtHttpFetch::abandon()
{
    stop();
    deleteLater();
}

void QtHttpFetch::onProgress(HttpTransfer::Progress progress)
{
    progress_ = std::move(progress);
}

void QtHttpFetch::tellProgress()
{
    sinceProgress_.start();
    if (!progress_)
        return;
    // A copy: the owner may abandon the fetch while it hears of it.
    const HttpTransfer::Progress progress = progress_;
    progress(received_, total_);
}

void QtHttpFetch::stop()
{
    done_ = nullptr;
    progress_ = nullptr;
    progressDue_.stop();
    deadline_.stop();
    answerDeadline_.stop();
    if (reply_) {
        reply_->disconnect(this);
        reply_->abort();
        reply_->deleteLater();
        reply_ = nullptr;
    }
}

void QtHttpFetch::awaitConnection()
{
    connecting_ = true;
    deadline_.start(limits_.connectTimeoutMs);
}

void QtHttpFetch::awaitData()
{
    connecting_ = false;
    deadline_.start(limits_.stallTimeoutMs);
}

void QtHttpFetch::deadlinePassed()
{
    if (connecting_)
        failWith(QCoreApplication::translate("QtHttpFetch", "no connection within %1")
                     .arg(seconds(limits_.connectTimeoutMs)),
                 true);
    else
        failWith(QCoreApplication::translate("QtHttpFetch", "no data for %1")
                     .arg(seconds(limits_.stallTimeoutMs)));
}

void QtHttpFetch::failWith(const QString& reason, bool noConnection)
{
    if (failure_.isEmpty()) {
        failure_ = reason;
        noConnection_ = noConnection;
    }
    if (reply_)
        reply_->abort();
}

QString QtHttpFetch::tooLarge() const
{
    return QCoreApplication::translate("QtHttpFetch", "the file is larger than %1")
        .arg(LocaleText::current().bytes(limits_.maxBodyBytes));
}

// Straight into the body, which holds the announced length: no copy on the way. A compressed
// body may decode to far more than arrived, so the limit is checked before anything is taken.
void QtHttpFetch::readArrived()
{
    // An aborted reply is closed: reading it only has Qt complain on standard error.
    if (!reply_->isOpen())
        return;
    const qsizetype held = body_.size();
    const qint64 available = reply_->bytesAvailable();
    if (held + available > limits_.maxBodyBytes) {
        failWith(tooLarge());
        return;
    }
    body_.resize(held + available);
    const qint64 read = reply_->read(body_.data() + held, body_.size() - held);
    body_.resize(held + std::max<qint64>(read, 0));
}

// Counted as the body is taken: Qt tells its own download progress too seldom for a slow
// site's first bytes. A body decompressed past the length the site gave has no known length.
void QtHttpFetch::progressed()
{
    received_ = body_.size();
    const QVariant announced = reply_->header(QNetworkRequest::ContentLengthHeader);
    total_ =
        announced.isValid() && announced.toLongLong() >= received_ ? announced.toLongLong() : -1;
    // A few times a second at most: a window redrawn for every packet would slow the fetch.
    // What came meanwhile is told at the end of the interval, so the last bytes before a pause
    // show too.
    if (progressDue_.isActive())
        return;
    const qint64 since =
        sinceProgress_.isValid() ? sinceProgress_.elapsed() : HttpTransfer::ProgressIntervalMs;
    if (since >= HttpTransfer::ProgressIntervalMs)
        tellProgress();
    else
        progressDue_.start(int(HttpTransfer::ProgressIntervalMs - since));
}

QString QtHttpFetch::failureOf(const QNetworkReply& reply) const
{
    if (!failure_.isEmpty())
        return failure_;
    const QNetworkReply::NetworkError error = reply.error();
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QString movedTo = movedToOf(reply);
    if (!movedTo.isEmpty())
        return QCoreApplication::translate("QtHttpFetch", "the site moved this address to %1")
            .arg(movedTo);
    if (status != 0 && !isWholeFile(status)) {
        const QString reason =
            reply.attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
        return QStringLiteral("HTTP %1 %2").arg(status).arg(reason).trimmed();
    }
    if (error == QNetworkReply::SslHandshakeFailedError && !certificateErrors_.isEmpty())
        return QCoreApplication::translate("QtHttpFetch",
                                           "the site's certificate is not trusted: %1")
            .arg(certificateErrors_.join(QStringLiteral("; ")));
    if (error == QNetworkReply::RemoteHostClosedError)
        return QCoreApplication::translate(
            "QtHttpFetch", "the connection was closed before the whole file arrived");
    if (error != QNetworkReply::NoError)
        return reply.errorString();
    if (status == 0)
        return QCoreApplication::translate("QtHttpFetch", "no HTTP answer");
    return QString();
}

void QtHttpFetch::replyFinished()
{
    deadline_.stop();
    answerDeadline_.stop();
    readArrived();
    HttpResponse response;
    response.status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    response.error = failureOf(*reply_);
    if (response.error.isEmpty()) {
        response.ok = true;
        response.lengthChecked = reply_->header(QNetworkRequest::ContentLengthHeader).isValid();
        response.body = std::move(body_);
    } else {
        response.noConnection = noConnection_ || opensNoConnection(reply_->error());
        response.movedTo = movedToOf(*reply_);
        if (response.status != 0)
            response.refusalText = body_.left(RefusalTextBytes);
    }
    body_ = QByteArray();
    reply_->deleteLater();
    reply_ = nullptr;
    deliver(response);
}

void QtHttpFetch::deliver(const HttpResponse& response)
{
    deleteLater();
    progress_ = nullptr;
    progressDue_.stop();
    const HttpClient::Done done = std::exchange(done_, nullptr);
    if (done)
        done(response);
}
