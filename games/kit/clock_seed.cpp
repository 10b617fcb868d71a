#include "games/kit/clock_seed.h"

#include <chrono>

uint32_t ClockSeed() { return static_cast<uint32_t>(std::chrono::system_clock::now().time_since_epoch().count()); }
