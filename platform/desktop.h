// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>
#include <string>

#include "platform/platform.h"

// The real platform of the desktop game: SDL for the window, events and boxes, the POSIX
// monotonic clock. The video decoder's library is loaded from `videoPluginFile` when the first
// video opens; by default it lies beside the program.
std::unique_ptr<Platform> CreateDesktopPlatform();
std::unique_ptr<Platform> CreateDesktopPlatform(const std::string& videoPluginFile);
