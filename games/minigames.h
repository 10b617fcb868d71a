#pragma once

#include <span>

#include "flow/minigame_table.h"

// Every minigame built into the game, each declared in its own folder.
std::span<const MinigameEntry* const> RegisteredMinigames();
