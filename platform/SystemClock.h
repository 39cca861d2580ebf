#pragma once

#include "Clock.h"

class SystemClock : public Clock
{
public:
    QDateTime now() const override;
    qint64 steadyMs() const override;
    // The kernel's random id of this boot; empty where the system gives none, which makes
    // every reading of the boot clock count as another boot's.
    QString bootId() const override;
};
