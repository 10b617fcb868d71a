#include "games/minigames.h"

#include "games/alchemist/alchemist_entry.h"
#include "games/cook/cook_entry.h"
#include "games/instruments/instruments_entry.h"
#include "games/mower/mower_entry.h"
#include "games/train/train_entry.h"
#include "games/xylophone/xylophone_entry.h"

namespace {

// A new game adds its entry here, one line; the hub finds it by its key.
const MinigameEntry* const minigames[] = {
    &alchemistEntry,
    &trainEntry,
    &instrumentsEntry,
    &xylophoneEntry,
    &cookEntry,
    &mowerEntry,
};

} // namespace

std::span<const MinigameEntry* const> RegisteredMinigames() { return minigames; }
