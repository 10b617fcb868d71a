#include "games/minigames.h"

#include "games/alchemist/alchemist_entry.h"
#include "games/computer/computer_entry.h"
#include "games/domino/domino_entry.h"
#include "games/hats/hats_entry.h"
#include "games/instruments/instruments_entry.h"
#include "games/jigsaw/jigsaw_entry.h"
#include "games/pipe/pipe_entry.h"
#include "games/train/train_entry.h"
#include "games/twins/twins_entry.h"
#include "games/xylophone/xylophone_entry.h"

namespace {

// A new game adds its entry here, one line; the hub finds it by its key.
const MinigameEntry* const minigames[] = {
    &alchemistEntry,
    &dominoEntry,
    &hatsEntry,
    &twinsEntry,
    &instrumentsEntry,
    &xylophoneEntry,
    &jigsawEntry,
    &pipeEntry,
    &computerEntry,
    &trainEntry,
};

} // namespace

std::span<const MinigameEntry* const> RegisteredMinigames() { return minigames; }
