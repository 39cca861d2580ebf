#pragma once

#include <optional>

// Whether the machine's network reaches beyond it, as far as the desktop knows.
class NetworkStatus
{
public:
    virtual ~NetworkStatus() = default;
    // True when it does, false when it does not; nothing when the desktop does not say.
    virtual std::optional<bool> reachable() const = 0;
};
