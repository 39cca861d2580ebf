#pragma once

// A fetch under way, owned by whoever started it: destroying it abandons the fetch.
class HttpTransfer
{
public:
    virtual ~HttpTransfer() = default;
};
