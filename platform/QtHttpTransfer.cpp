/*
 * Passes progress on to the fetch and abandons it on destruction; once the fetch is deleted, both
 * do nothing.
 */
#include "QtHttpTransfer.h"

#include "QtHttpFetch.h"

QtHttpTransfer::QtHttpTransfer(QtHttpFetch* fetch) : fetch_(fetch) {}

QtHttpTransfer::~QtHttpTransfer()
{
    if (fetch_)
        fetch_->abandon();
}

void QtHttpTransfer::onProgress(Progress progress)
{
    if (fetch_)
        fetch_->onProgress(std::move(progress));
}
