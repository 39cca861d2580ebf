/*
 * Tests QtHttpClient against a LocalHttpServer serving the tle test folder, where setFault makes
 * one path misbehave. Faults include error statuses, stalls, cut or compressed bodies, redirects
 * and slow answers. Each fetch runs through fetchAndWait or an explicit QEventLoop, and the
 * response's ok, status, body, error, movedTo, noConnection and lengthChecked fields are compared
 * with what the fault should produce. A second fixture serves the same folder over TLS with
 * certificates made for each test.
 */
#include "QtHttpClient.h"
#include "FetchAndWait.h"
#include "LocalHttpServer.h"
#include "LocaleText.h"
#include "TestCertificates.h"

#include <QEventLoop>
#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {
using Fault = LocalHttpServer::Fault;

const QString Amateur = QStringLiteral("/NORAD/elements/amateur.txt");

// Reads a test file whole. A file that cannot be opened gives an empty array, which then fails the
// body comparison instead of aborting the test.
QByteArray fixture(const QString& name)
{
    QFile file(QStringLiteral(QUORVEL_TEST_DATA "/tle/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Both time-outs are 1000 ms; the expected messages "no data for 1 s" and "no connection within 1
// s" follow from these values, and failing cases stay short.
HttpLimits quickLimits()
{
    HttpLimits limits;
    limits.connectTimeoutMs = 1000;
    limits.stallTimeoutMs = 1000;
    return limits;
}
} // namespace

class QtHttpClientTest : public ::testing::Test
{
protected:
    // listen() picks the port; every address in the tests is built from server.address() after
    // this.
    void SetUp() override { ASSERT_TRUE(server.listen()); }

    LocalHttpServer server{QStringLiteral(QUORVEL_TEST_DATA "/tle")};
};

TEST_F(QtHttpClientTest, FetchesTheBodyUnchangedAndNamesItself)
{
    QtHttpClient client(quickLimits());
    const HttpResponse first = fetchAndWait(client, server.address() + Amateur);
    const HttpResponse second = fetchAndWait(
        client, server.address() + "/NORAD/elements/gp.php?GROUP=last-30-days&FORMAT=tle");

    EXPECT_TRUE(first.ok);
    EXPECT_EQ(first.status, 200);
    EXPECT_EQ(first.body, fixture("amateur.txt"));
    EXPECT_TRUE(first.error.isEmpty());
    EXPECT_TRUE(second.ok);
    EXPECT_EQ(second.body, fixture("tle-new.txt"));
    // Both requests carry the same User-Agent, recorded by the server in order.
    EXPECT_EQ(server.userAgents(), QStringList({"Quorvel/2.0.0", "Quorvel/2.0.0"}));
}

struct FetchCase
{
    const char* name;
    Fault fault;
    bool ok;
    int status;
    const char* error; // a part of the reason, for failures
};

// Inherits the server fixture, so each parameter case gets a freshly listening server with no
// fault left over.
class FetchOutcome : public QtHttpClientTest, public ::testing::WithParamInterface<FetchCase>
{
};

TEST_P(FetchOutcome, ByServerBehaviour)
{
    const FetchCase& c = GetParam();
    server.setFault(Amateur, c.fault);
    HttpLimits limits = quickLimits();
    // A limit well above the file's size, so only the fault decides the outcome.
    limits.maxBodyBytes = 1'000'000;
    // A new client per case, so no state carries from one fault to the next.
    const HttpResponse response = fetchAndWait(QtHttpClient(limits), server.address() + Amateur);

    EXPECT_EQ(response.ok, c.ok) << qPrintable(response.error);
    EXPECT_EQ(response.status, c.status);
    if (c.ok) {
        EXPECT_TRUE(response.error.isEmpty());
        EXPECT_EQ(response.body,
                  c.fault == Fault::EmptyBody ? QByteArray() : fixture("amateur.txt"));
    } else {
        EXPECT_TRUE(response.body.isEmpty());
        EXPECT_TRUE(response.error.contains(c.error)) << qPrintable(response.error);
    }
}

// A failed fetch keeps the status the server sent: Stall and CutMidBody still report 200, while
// NeverAnswers, which sends nothing, reports 0. 206 counts as a failure. Bodies with no length or
// with compression are ok, and the checks above compare them with the plain file.
INSTANTIATE_TEST_SUITE_P(
    Cases, FetchOutcome,
    ::testing::Values(
        FetchCase{"EmptyBodyIsAFile", Fault::EmptyBody, true, 200, ""},
        FetchCase{"NotFound", Fault::NotFound, false, 404, "HTTP 404 Not Found"},
        FetchCase{"Forbidden", Fault::Forbidden, false, 403, "HTTP 403 Forbidden"},
        FetchCase{"TooManyRequests", Fault::TooManyRequests, false, 429,
                  "HTTP 429 Too Many Requests"},
        FetchCase{"ServerError", Fault::ServerError, false, 500, "HTTP 500 Internal Server Error"},
        FetchCase{"Stall", Fault::Stall, false, 200, "no data for 1 s"},
        FetchCase{"CutMidBody", Fault::CutMidBody, false, 200,
                  "closed before the whole file arrived"},
        FetchCase{"PartialContent", Fault::PartialContent, false, 206, "HTTP 206 Partial Content"},
        FetchCase{"NoLengthEndsAtTheClose", Fault::NoLength, true, 200, ""},
        FetchCase{"CompressedBodyArrivesDecoded", Fault::CompressedBody, true, 200, ""},
        FetchCase{"NeverAnswers", Fault::NeverAnswers, false, 0, "no data for 1 s"}),
    [](const auto& info) { return std::string(info.param.name); });

// Each redirect status is reported with its target in movedTo and is never followed. The server
// sees exactly four requests, all for the original path.
TEST_F(QtHttpClientTest, ReportsARedirectWithoutFollowingIt)
{
    QtHttpClient client(quickLimits());
    const QString movedTo = server.address() + "/moved" + Amateur;
    for (const auto& [fault, status] :
         {std::pair{Fault::MovedPermanently, 301}, std::pair{Fault::Found, 302},
          std::pair{Fault::TemporaryRedirect, 307}, std::pair{Fault::PermanentRedirect, 308}}) {
        server.setFault(Amateur, fault);
        const HttpResponse response = fetchAndWait(client, server.address() + Amateur);
        EXPECT_FALSE(response.ok) << status;
        EXPECT_EQ(response.status, status);
        EXPECT_EQ(response.movedTo, movedTo);
        EXPECT_EQ(response.error, "the site moved this address to " + movedTo);
        EXPECT_TRUE(response.body.isEmpty());
    }
    EXPECT_EQ(server.requests(), QStringList(4, Amateur));
}

TEST_F(QtHttpClientTest, TheAnswerDeadlineHoldsHoweverOftenBytesArrive)
{
    HttpLimits limits = quickLimits();
    // The stall time-out is raised above the one-byte-a-second pace, so only the 1500 ms answer
    // deadline can end the fetch; the message shows it as 1.5 s.
    limits.stallTimeoutMs = 5000;
    limits.answerTimeoutMs = 1500;
    server.setFault(Amateur, Fault::OneByteASecond);
    const HttpResponse response = fetchAndWait(QtHttpClient(limits), server.address() + Amateur);

    EXPECT_FALSE(response.ok);
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.error, "the answer took longer than 1.5 s");
    EXPECT_TRUE(response.body.isEmpty());
    EXPECT_FALSE(response.noConnection);
    // The default answer deadline is 300000 ms, five minutes.
    EXPECT_EQ(HttpLimits().answerTimeoutMs, 300'000);
}

TEST_F(QtHttpClientTest, RefusesABodyOverTheLimit)
{
    // A compressed body counts as it is once decoded: its deflated length is within each limit.
    const qsizetype size = fixture("amateur.txt").size();
    for (const bool compressed : {false, true}) {
        if (compressed)
            server.setFault(Amateur, Fault::CompressedBody);
        for (const qint64 limit : {qint64(size) - 1, qint64(size) / 2}) {
            HttpLimits limits = quickLimits();
            limits.maxBodyBytes = limit;
            const HttpResponse response =
                fetchAndWait(QtHttpClient(limits), server.address() + Amateur);
            EXPECT_FALSE(response.ok);
            EXPECT_TRUE(response.body.isEmpty());
            // The message formats the limit through LocaleText, so the expected text follows the
            // current locale's byte units.
            EXPECT_EQ(response.error,
                      QString("the file is larger than %1").arg(LocaleText::current().bytes(limit)))
                << "compressed: " << compressed;
        }
        HttpLimits exact = quickLimits();
        exact.maxBodyBytes = size;
        EXPECT_TRUE(fetchAndWait(QtHttpClient(exact), server.address() + Amateur).ok);
    }
    EXPECT_EQ(HttpLimits().maxBodyBytes, 64 * 1024 * 1024);
}

TEST_F(QtHttpClientTest, SaysWhyItRefusesABodyThatDecodesToManyTimesItsLength)
{
    HttpLimits limits = quickLimits();
    // A 16 MiB limit reads "16 MB" with a no-break space in the message; the bomb's decoded size
    // goes past it.
    limits.maxBodyBytes = 16 * 1024 * 1024;
    server.setFault(Amateur, Fault::CompressionBomb);
    const HttpResponse response = fetchAndWait(QtHttpClient(limits), server.address() + Amateur);
    EXPECT_FALSE(response.ok);
    EXPECT_TRUE(response.body.isEmpty());
    EXPECT_EQ(response.error, "the file is larger than 16\u00A0MB");
}

TEST_F(QtHttpClientTest, FetchesOnlyWebAddresses)
{
    QtHttpClient client(quickLimits());
    const QString notWeb = "only http and https addresses are fetched";
    const QString invalid = "the address is not a valid URL";
    // file and ftp schemes are refused as not web. A bare name, an address with no host, port
    // 99999 (above 65535) and an empty string are invalid. No request reaches the server, and
    // noConnection stays false since no connection was tried.
    for (const auto& [address, reason] : std::vector<std::pair<QString, QString>>{
             {QStringLiteral("file://") + QUORVEL_TEST_DATA + "/tle/amateur.txt", notWeb},
             {"ftp://127.0.0.1/amateur.txt", notWeb},
             {"amateur.txt", invalid},
             {"http://", invalid},
             {"http://127.0.0.1:99999/amateur.txt", invalid},
             {"", invalid}}) {
        const HttpResponse response = fetchAndWait(client, address);
        EXPECT_FALSE(response.ok) << qPrintable(address);
        EXPECT_EQ(response.error, reason) << qPrintable(address);
        EXPECT_FALSE(response.noConnection);
    }
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(QtHttpClientTest, TellsWhenNoConnectionOpens)
{
    // A server whose queue of waiting connections is full: a new connection never opens.
    QTcpServer full;
    // With a backlog of 0 and accepting paused, the queued socket below takes the one waiting
    // place. The client's connect then hangs until the 1 s connect time-out.
    full.setListenBacklogSize(0);
    ASSERT_TRUE(full.listen(QHostAddress::LocalHost));
    full.pauseAccepting();
    QTcpSocket queued;
    queued.connectToHost(QHostAddress::LocalHost, full.serverPort());
    ASSERT_TRUE(queued.waitForConnected(1000));
    QtHttpClient client(quickLimits());

    const HttpResponse timedOut =
        fetchAndWait(client, QStringLiteral("http://127.0.0.1:%1/x").arg(full.serverPort()));
    EXPECT_FALSE(timedOut.ok);
    EXPECT_EQ(timedOut.error, "no connection within 1 s");
    EXPECT_TRUE(timedOut.noConnection);

    // A refused connection reports status 0 and noConnection. Its error text is only checked to be
    // non-empty.
    const HttpResponse refused =
        fetchAndWait(client, LocalHttpServer::addressWhereNothingListens() + "/x");
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(refused.status, 0);
    EXPECT_FALSE(refused.error.isEmpty());
    EXPECT_TRUE(refused.noConnection);

    // An open connection that stays silent is no such case.
    server.setFault(Amateur, Fault::NeverAnswers);
    const HttpResponse silent = fetchAndWait(client, server.address() + Amateur);
    EXPECT_EQ(silent.error, "no data for 1 s");
    EXPECT_FALSE(silent.noConnection);
}

TEST_F(QtHttpClientTest, OnlyABodyOfTheAnnouncedLengthCountsAsChecked)
{
    QtHttpClient client(quickLimits());
    // A normal answer carries its length, so the full body counts as checked.
    EXPECT_TRUE(fetchAndWait(client, server.address() + Amateur).lengthChecked);
    for (const Fault unannouncedLength : {Fault::NoLength, Fault::NoLengthCutAtLineEnd}) {
        server.setFault(Amateur, unannouncedLength);
        const HttpResponse unannounced = fetchAndWait(client, server.address() + Amateur);
        EXPECT_TRUE(unannounced.ok);
        EXPECT_FALSE(unannounced.lengthChecked);
    }

    // Qt may report a chunked body cut short as an error or as whole: never as checked.
    server.setFault(Amateur, Fault::ChunkedCut);
    // Several attempts, since the outcome for a cut chunked body is not fixed; none may be both ok
    // and checked.
    for (int attempt = 0; attempt < 5; ++attempt) {
        const HttpResponse cut = fetchAndWait(client, server.address() + Amateur);
        EXPECT_FALSE(cut.ok && cut.lengthChecked);
    }
}

// How far the body has come is told while it comes, with its length where the answer gave one;
// the bytes that arrived before a pause are told too.
TEST_F(QtHttpClientTest, TellsHowFarTheBodyHasCome)
{
    const qint64 size = fixture("amateur.txt").size();
    QtHttpClient client(quickLimits());
    // Sets the fault, starts one fetch and records every progress call as (received, total) until
    // the done callback quits the loop. onProgress is attached after fetch returns, before the
    // loop runs any event.
    const auto toldFor = [&](Fault fault) {
        server.setFault(Amateur, fault);
        QList<std::pair<qint64, qint64>> told;
        QEventLoop loop;
        std::unique_ptr<HttpTransfer> transfer =
            client.fetch(server.address() + Amateur, [&](const HttpResponse&) { loop.quit(); });
        transfer->onProgress([&](qint64 received, qint64 total) {
            told.append({received, total});
        });
        loop.exec();
        return told;
    };

    const QList<std::pair<qint64, qint64>> stalled = toldFor(Fault::Stall);
    ASSERT_FALSE(stalled.isEmpty());
    // The stall fault pauses after half the file, so the last report before the stall time-out is
    // size / 2 of the announced size.
    EXPECT_EQ(stalled.last(), std::make_pair(size / 2, size));

    // Without a length, none is told until the whole body is in, which is its length then.
    for (const auto& [received, total] : toldFor(Fault::NoLength)) {
        // total is -1 while the length is unknown, or equals received once the body is complete.
        EXPECT_TRUE(total == -1 || total == received) << received << " of " << total;
        EXPECT_LE(received, size);
    }
}

TEST_F(QtHttpClientTest, AnAbandonedFetchNeverReports)
{
    server.setFault(Amateur, Fault::Stall);
    QtHttpClient client(quickLimits());
    bool reported = false;
    // The done callback only sets reported. Resetting the transfer at 200 ms must drop it, so
    // nothing reports by 1500 ms, past the 1 s stall time-out that would otherwise end the fetch.
    std::unique_ptr<HttpTransfer> transfer =
        client.fetch(server.address() + Amateur, [&](const HttpResponse&) { reported = true; });
    QEventLoop loop;
    // Abandoned once the request is out, then well past the stall time-out.
    QTimer::singleShot(200, &loop, [&] { transfer.reset(); });
    QTimer::singleShot(1500, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_FALSE(reported);
    // The server saw the one request, so the transfer was dropped after the request went out.
    EXPECT_EQ(server.requests(), QStringList({Amateur}));

    // Nor does one abandoned while its outcome is handed over, by its owner.
    transfer = client.fetch(server.address() + "/NORAD/elements/weather.txt",
                            [&](const HttpResponse& response) {
                                reported = response.ok;
                                transfer.reset();
                                loop.quit();
                            });
    loop.exec();
    EXPECT_TRUE(reported);
}

// Makes a certificate authority and a server certificate in a temporary folder with the openssl
// tool, then serves the test folder over https. SetUp stops the test if the tool cannot make them.
class QtHttpClientTlsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        certificates = TestCertificates::make(folder.path());
        ASSERT_TRUE(certificates) << "the openssl tool could not make the test certificates";
        ASSERT_TRUE(server.listenWithTls(certificates->server, certificates->serverKey));
    }

    QTemporaryDir folder;
    std::optional<TestCertificates> certificates;
    LocalHttpServer server{QStringLiteral(QUORVEL_TEST_DATA "/tle")};
};

TEST_F(QtHttpClientTlsTest, FetchesFromASiteItTrusts)
{
    ASSERT_TRUE(server.address().startsWith("https://127.0.0.1:"));
    // The client is given the test authority as an extra trusted certificate, so the handshake
    // succeeds.
    const HttpResponse response = fetchAndWait(
        QtHttpClient(quickLimits(), {certificates->authority}), server.address() + Amateur);
    EXPECT_TRUE(response.ok) << qPrintable(response.error);
    EXPECT_EQ(response.body, fixture("amateur.txt"));
}

TEST_F(QtHttpClientTlsTest, RefusesASiteItDoesNotTrustAndSaysWhy)
{
    // The system's authorities know nothing of the test's own.
    const HttpResponse response =
        fetchAndWait(QtHttpClient(quickLimits()), server.address() + Amateur);
    EXPECT_FALSE(response.ok);
    EXPECT_TRUE(response.body.isEmpty());
    EXPECT_TRUE(response.error.startsWith("the site's certificate is not trusted: "))
        << qPrintable(response.error);
    EXPECT_FALSE(response.noConnection);
    EXPECT_TRUE(server.requests().isEmpty());
}
