#pragma once

#include "NetworkStatus.h"

// The desktop's word on the network, through Qt's network information backends (the network
// manager's, where it runs).
class QtNetworkStatus : public NetworkStatus
{
public:
    QtNetworkStatus();
    std::optional<bool> reachable() const override;

private:
    bool loaded_;
};
