#pragma once

#include "flow/minigame_table.h"

// The railroader's switches and cargo: key "F".
extern const MinigameEntry trainEntry;
