#pragma once

#include "flow/minigame_table.h"

// The plumber's pipe game: key "D".
extern const MinigameEntry pipeEntry;
