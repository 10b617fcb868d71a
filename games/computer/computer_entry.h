#pragma once

#include "flow/minigame_table.h"

// The programmer's arithmetic quiz: key "E".
extern const MinigameEntry computerEntry;
