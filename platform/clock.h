#pragma once

// A monotonic clock with millisecond resolution or better.
class Clock {
public:
    virtual ~Clock() = default;
    virtual double NowSeconds() = 0;
};
