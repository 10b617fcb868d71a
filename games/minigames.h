// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <span>

#include "flow/minigame_table.h"

// Every minigame built into the game, each declared in its own folder.
std::span<const MinigameEntry* const> RegisteredMinigames();
