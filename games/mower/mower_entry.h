#pragma once

#include "flow/minigame_table.h"

// The gardener's lawn mower: key "6".
extern const MinigameEntry mowerEntry;
