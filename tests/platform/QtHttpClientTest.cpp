#include "QtHttpClient.h"
#include "LocalHttpServer.h"

#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {
using Fault = LocalHttpServer::Fault;

const QString Amateur = QStringLiteral("/NORAD/elements/amateur.txt");

QByteArray fixture(const QString& name)
{
    QFile file(QStringLiteral(QUORVEL_TEST_DATA "/tle/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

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
    void SetUp() override { ASSERT_TRUE(server.listen()); }

    LocalHttpServer server{QStringLiteral(QUORVEL_TEST_DATA "/tle")};
};

TEST_F(QtHttpClientTest, FetchesTheBodyUnchangedAndNamesItself)
{
    QtHttpClient client(quickLimits());
    const HttpResponse first = client.fetch(server.address() + Amateur);
    const HttpResponse second =
        client.fetch(server.address() + "/NORAD/elements/gp.php?GROUP=last-30-days&FORMAT=tle");

    EXPECT_TRUE(first.ok);
    EXPECT_EQ(first.status, 200);
    EXPECT_EQ(first.body, fixture("amateur.txt"));
    EXPECT_TRUE(first.error.isEmpty());
    EXPECT_TRUE(second.ok);
    EXPECT_EQ(second.body, fixture("tle-new.txt"));
    EXPECT_EQ(server.userAgents(), QStringList({"Quorvel/2.0.0", "Quorvel/2.0.0"}));
}

struct FetchCase
{
    const char* name;
    Fault fault;
    int redirects;
    bool ok;
    int status;
    const char* error; // a part of the reason, for failures
};

class FetchOutcome : public QtHttpClientTest, public ::testing::WithParamInterface<FetchCase>
{
};

TEST_P(FetchOutcome, ByServerBehaviour)
{
    const FetchCase& c = GetParam();
    server.setFault(Amateur, c.fault, c.redirects);
    HttpLimits limits = quickLimits();
    limits.maxBodyBytes = 1'000'000;
    const HttpResponse response = QtHttpClient(limits).fetch(server.address() + Amateur);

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

INSTANTIATE_TEST_SUITE_P(
    Cases, FetchOutcome,
    ::testing::Values(
        FetchCase{"OneRedirect", Fault::Redirect, 1, true, 200, ""},
        FetchCase{"TenRedirects", Fault::Redirect, 10, true, 200, ""},
        FetchCase{"EmptyBodyIsAFile", Fault::EmptyBody, 0, true, 200, ""},
        FetchCase{"ElevenRedirects", Fault::Redirect, 11, false, 302, "more than 10 redirects"},
        FetchCase{"RedirectLoop", Fault::RedirectLoop, 0, false, 302, "more than 10 redirects"},
        FetchCase{"NotFound", Fault::NotFound, 0, false, 404, "HTTP 404 Not Found"},
        FetchCase{"Forbidden", Fault::Forbidden, 0, false, 403, "HTTP 403 Forbidden"},
        FetchCase{"TooManyRequests", Fault::TooManyRequests, 0, false, 429,
                  "HTTP 429 Too Many Requests"},
        FetchCase{"ServerError", Fault::ServerError, 0, false, 500,
                  "HTTP 500 Internal Server Error"},
        FetchCase{"Stall", Fault::Stall, 0, false, 200, "no data for 1 s"},
        FetchCase{"CutMidBody", Fault::CutMidBody, 0, false, 200,
                  "closed before the whole file arrived"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(QtHttpClientTest, RefusesABodyOverTheLimit)
{
    const qsizetype size = fixture("amateur.txt").size();
    for (const qint64 limit : {qint64(size) - 1, qint64(1024)}) {
        HttpLimits limits = quickLimits();
        limits.maxBodyBytes = limit;
        const HttpResponse response = QtHttpClient(limits).fetch(server.address() + Amateur);
        EXPECT_FALSE(response.ok);
        EXPECT_TRUE(response.body.isEmpty());
        EXPECT_TRUE(response.error.startsWith("the file is larger than "))
            << qPrintable(response.error);
    }
    HttpLimits exact = quickLimits();
    exact.maxBodyBytes = size;
    EXPECT_TRUE(QtHttpClient(exact).fetch(server.address() + Amateur).ok);
    EXPECT_EQ(HttpLimits().maxBodyBytes, 64 * 1024 * 1024);
}

TEST_F(QtHttpClientTest, FetchesOnlyWebAddresses)
{
    QtHttpClient client(quickLimits());
    for (const QString& address :
         {QStringLiteral("file://") + QUORVEL_TEST_DATA + "/tle/amateur.txt",
          QStringLiteral("ftp://127.0.0.1/amateur.txt"), QStringLiteral("amateur.txt"),
          QStringLiteral("http://"), QString()}) {
        const HttpResponse response = client.fetch(address);
        EXPECT_FALSE(response.ok) << qPrintable(address);
        EXPECT_EQ(response.error, "only http and https addresses are fetched");
    }
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(QtHttpClientTest, FailsWhenNoConnectionOpens)
{
    // A server whose queue of waiting connections is full: a new connection never opens.
    QTcpServer full;
    full.setListenBacklogSize(0);
    ASSERT_TRUE(full.listen(QHostAddress::LocalHost));
    full.pauseAccepting();
    QTcpSocket queued;
    queued.connectToHost(QHostAddress::LocalHost, full.serverPort());
    ASSERT_TRUE(queued.waitForConnected(1000));
    const HttpResponse response =
        QtHttpClient(quickLimits())
            .fetch(QStringLiteral("http://127.0.0.1:%1/x").arg(full.serverPort()));
    EXPECT_FALSE(response.ok);
    EXPECT_EQ(response.error, "no connection within 1 s");
}

TEST_F(QtHttpClientTest, FailsWhenNothingListens)
{
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const quint16 port = closed.serverPort();
    closed.close();
    const HttpResponse response =
        QtHttpClient(quickLimits()).fetch(QStringLiteral("http://127.0.0.1:%1/x").arg(port));
    EXPECT_FALSE(response.ok);
    EXPECT_EQ(response.status, 0);
    EXPECT_FALSE(response.error.isEmpty());
}
