#pragma once

#include "flow/minigame_table.h"

// The cook's plates for the hungry pigs: key "3".
extern const MinigameEntry cookEntry;
