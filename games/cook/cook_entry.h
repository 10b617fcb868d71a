// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "flow/minigame_table.h"

// The cook's plates for the hungry pigs: key "3".
extern const MinigameEntry cookEntry;
