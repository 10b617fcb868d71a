// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "flow/minigame_table.h"

// The comet catching game under the astronomer's stars: key "1".
extern const MinigameEntry cometsEntry;
