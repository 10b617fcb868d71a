#pragma once

#include "platform/clock.h"

class MonotonicClock : public Clock {
public:
    double NowSeconds() override;
};
