#include "flow/minigame_table.h"

#include "games/alchemist/alchemist_screen.h"
#include "games/cook/cook_screen.h"
#include "games/mower/mower_screen.h"
#include "games/train/train_screen.h"

namespace {

// Each game plugs its screen in here, in the last column.
const MinigameEntry minigames[] = {
    // key  information dialog      difficulty  every frame  music      screen
    { '0', "alchemist-gameinfo",   true,  false, "birds",  CreateAlchemistScreen },
    { '1', "comets-gameinfo",      true,  false, "_night", nullptr },
    { '2', "sky-gameinfo",         false, true,  "_night", nullptr },
    { '3', "cook-gameinfo",        true,  false, "birds",  CreateCookScreen },
    { '4', "domino-gameinfo",      false, true,  "birds",  nullptr },
    { '5', "fireman-gameinfo",     true,  true,  "birds",  nullptr },
    { '6', "mower-gameinfo",       true,  false, "birds",  CreateMowerScreen },
    { '7', "hats-gameinfo",        false, false, "birds",  nullptr },
    { '8', "twins-gameinfo",       false, true,  "birds",  nullptr },
    { '9', "instruments-gameinfo", false, true,  "birds",  nullptr },
    { 'A', "xylophone-gameinfo",   false, true,  "birds",  nullptr },
    { 'B', "painting-gameinfo",    false, true,  "birds",  nullptr },
    { 'C', "jigsaw-gameinfo",      true,  true,  "birds",  nullptr },
    { 'D', "pipe-gameinfo",        true,  false, "birds",  nullptr },
    { 'E', "computer-gameinfo",    false, true,  "birds",  nullptr },
    { 'F', "train-gameinfo",       false, true,  "birds",  CreateTrainScreen },
};

} // namespace

const MinigameEntry* FindMinigame(char key)
{
    for (const MinigameEntry& entry : minigames) {
        if (entry.key == key) return &entry;
    }
    return nullptr;
}
