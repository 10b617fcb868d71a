// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "flow/minigame_table.h"

// The jigsaw: key "C", after the difficulty dialog.
extern const MinigameEntry jigsawEntry;
