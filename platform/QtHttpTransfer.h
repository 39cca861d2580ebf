#pragma once

#include "HttpTransfer.h"

#include <QPointer>

class QtHttpFetch;

// The owner's handle on a QtHttpClient fetch. The fetch's work deletes itself later, from the
// event loop, so the owner may drop the handle anywhere, even while taking the outcome.
class QtHttpTransfer : public HttpTransfer
{
public:
    explicit QtHttpTransfer(QtHttpFetch* fetch);
    ~QtHttpTransfer() override;
    void onProgress(Progress progress) override;
    QtHttpTransfer(const QtHttpTransfer&) = delete;
    QtHttpTransfer& operator=(const QtHttpTransfer&) = delete;

private:
    QPointer<QtHttpFetch> fetch_;
};
