#pragma once

#include <QtGlobal>
#include <functional>

// A fetch under way, owned by whoever started it: destroying it abandons the fetch.
class HttpTransfer
{
public:
    // The bytes of the body received so far, and its whole length, or -1 while that is not
    // known.
    using Progress = std::function<void(qint64 received, qint64 total)>;
    // Progress is told at most this often, however fast the bytes come.
    static constexpr int ProgressIntervalMs = 250;

    virtual ~HttpTransfer() = default;
    // Tells `progress` how far the body has come as its bytes arrive, from the event loop,
    // until the fetch has ended.
    virtual void onProgress(Progress progress) = 0;
};
