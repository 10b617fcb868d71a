#pragma once

#include <memory>

#include "platform/platform.h"

// The real platform of the desktop game: SDL for the window, events and boxes, the POSIX
// monotonic clock.
std::unique_ptr<Platform> CreateDesktopPlatform();
