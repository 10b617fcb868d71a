// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <SDL2/SDL_keycode.h>

// The virtual-key number of an SDL key, or 0 for keys the game has no number for.
int VirtualKeyFromSdl(SDL_Keycode key);
