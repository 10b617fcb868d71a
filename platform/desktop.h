// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>

#include "platform/platform.h"

// The real platform of the desktop game: SDL for the window, events and boxes, the POSIX
// monotonic clock.
std::unique_ptr<Platform> CreateDesktopPlatform();
