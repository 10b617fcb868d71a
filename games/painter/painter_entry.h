#pragma once

#include "flow/minigame_table.h"

// The painter's colouring book: key "B".
extern const MinigameEntry painterEntry;
