#pragma once

#include "flow/minigame_table.h"

// The magician's memory cards: key "8".
extern const MinigameEntry twinsEntry;
