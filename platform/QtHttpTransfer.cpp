#include "QtHttpTransfer.h"

#include "QtHttpFetch.h"

QtHttpTransfer::QtHttpTransfer(QtHttpFetch* fetch) : fetch_(fetch) {}

QtHttpTransfer::~QtHttpTransfer()
{
    if (fetch_)
        fetch_->abandon();
}
