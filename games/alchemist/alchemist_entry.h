// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "flow/minigame_table.h"

// The ball game in the alchemist's cellar: key "0".
extern const MinigameEntry alchemistEntry;
