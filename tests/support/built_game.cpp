// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/built_game.h"

std::filesystem::path BuiltGameDir()
{
    return ZAN_GAME_DIR;
}
