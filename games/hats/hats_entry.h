#pragma once

#include "flow/minigame_table.h"

// The magician's shell game: key "7".
extern const MinigameEntry hatsEntry;
