#pragma once

#include "flow/minigame_table.h"

// The comet catching game under the astronomer's stars: key "1".
extern const MinigameEntry cometsEntry;
