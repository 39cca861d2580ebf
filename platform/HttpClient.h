#pragma once

#include "HttpTransfer.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>

struct HttpResponse
{
    bool ok = false; // a 200 or 203 answer whose whole body arrived
    int status = 0;  // the HTTP status of the last answer, 0 when no answer came
    QByteArray body; // empty unless ok
    QString error;   // why the fetch failed, in words for the user
    // No connection could be opened (host not found, refused, none within the time-out):
    // further fetches from the same network would most likely fail the same way.
    bool noConnection = false;
    // The answer announced the length of its body, and the body had that length. A body cut
    // short without that check can pass for whole: one without a length ends where the
    // connection does, and Qt 6 takes a chunked one whose connection closes early for whole.
    bool lengthChecked = false;
    // For a redirect, the address the site points to; redirects are not followed, since the
    // site asks clients to stop at any answer but a file and have a person correct the address.
    QString movedTo;
    // For an answer that is not a file, the start of its text: a site's notice says there why
    // it refused.
    QByteArray refusalText;
};

// How long and how much a fetch may take before it fails.
struct HttpLimits
{
    int connectTimeoutMs = 30'000; // until the request has gone out on an open connection
    int stallTimeoutMs = 60'000;   // without a byte arriving once the request is out
    // From the start of the fetch until the whole answer is in: a site that keeps sending a
    // byte now and then never stalls.
    int answerTimeoutMs = 300'000;
    qint64 maxBodyBytes = 64LL * 1024 * 1024;
};

// Fetches one address at a time without blocking: the caller's windows take input while the
// fetch is under way.
class HttpClient
{
public:
    using Done = std::function<void(const HttpResponse&)>;

    virtual ~HttpClient() = default;
    // Starts fetching address and returns at once. done gets the outcome later, from the event
    // loop, never before fetch has returned. Destroying the transfer abandons the fetch; done
    // is then never called.
    virtual std::unique_ptr<HttpTransfer> fetch(const QString& address, Done done) = 0;
    // The limits of the fetches from now on.
    virtual void setLimits(const HttpLimits& limits) = 0;
};
