// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Gives canners their sounds from the "sounds" volume ("can\<name>"), played like every other
// sound effect. Called once at start-up.
void UseSoundEffectsForCanners();
