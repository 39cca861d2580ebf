#pragma once

#include "HttpClient.h"

// Fetches address and waits in a local event loop for the outcome.
HttpResponse fetchAndWait(HttpClient& client, const QString& address);
inline HttpResponse fetchAndWait(HttpClient&& client, const QString& address)
{
    return fetchAndWait(client, address);
}
