#pragma once

#include "Clock.h"

class SystemClock : public Clock
{
public:
    QDateTime now() const override;
    qint64 steadyMs() const override;
};
