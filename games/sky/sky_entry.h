#pragma once

#include "flow/minigame_table.h"

// The astronomer's connect-the-stars sky: key "2".
extern const MinigameEntry skyEntry;
