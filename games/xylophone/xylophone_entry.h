// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "flow/minigame_table.h"

// The musician's xylophone: key "A".
extern const MinigameEntry xylophoneEntry;

namespace xylophone {

// Reads the scene "Xylophone" with the engine's reader and every melody its song cards name
// with the game's own; throws Exception for a missing bar area or a bad melody.
void CheckScene();

} // namespace xylophone
