#pragma once

#include "flow/minigame_table.h"

// The engineer's road of domino pieces: key "4".
extern const MinigameEntry dominoEntry;
