/*
 * Starts a fetch, then blocks in a local event loop until the completion callback stores the
 * response and quits it.
 */
#include "FetchAndWait.h"

#include <QEventLoop>

HttpResponse fetchAndWait(HttpClient& client, const QString& address)
{
    HttpResponse outcome;
    QEventLoop loop;
    const std::unique_ptr<HttpTransfer> transfer =
        client.fetch(address, [&](const HttpResponse& response) {
            outcome = response;
            loop.quit();
        });
    loop.exec();
    return outcome;
}
