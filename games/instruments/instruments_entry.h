#pragma once

#include "flow/minigame_table.h"

// The musician's instrument room: key "9".
extern const MinigameEntry instrumentsEntry;
