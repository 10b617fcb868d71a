#pragma once

#include "flow/minigame_table.h"

// The jigsaw: key "C", after the difficulty dialog.
extern const MinigameEntry jigsawEntry;
