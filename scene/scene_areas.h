// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "scene/active_area.h"

// The clickable areas of a scene file, read as an active screen reads them but without loading
// anything they show: for tools and for checks of a game's levels against their scenes.
// Throws Exception when the file cannot be opened.
std::vector<std::unique_ptr<ActiveArea>> ReadSceneAreas(const std::string& path);
