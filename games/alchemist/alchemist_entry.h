#pragma once

#include "flow/minigame_table.h"

// The ball game in the alchemist's cellar: key "0".
extern const MinigameEntry alchemistEntry;
