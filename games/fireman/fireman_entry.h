#pragma once

#include "flow/minigame_table.h"

// The fireman's burning house: key "5".
extern const MinigameEntry firemanEntry;
