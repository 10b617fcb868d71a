// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "games/minigames.h"

#include "games/alchemist/alchemist_entry.h"
#include "games/comets/comets_entry.h"
#include "games/computer/computer_entry.h"
#include "games/cook/cook_entry.h"
#include "games/domino/domino_entry.h"
#include "games/fireman/fireman_entry.h"
#include "games/hats/hats_entry.h"
#include "games/instruments/instruments_entry.h"
#include "games/jigsaw/jigsaw_entry.h"
#include "games/mower/mower_entry.h"
#include "games/painter/painter_entry.h"
#include "games/pipe/pipe_entry.h"
#include "games/sky/sky_entry.h"
#include "games/train/train_entry.h"
#include "games/twins/twins_entry.h"
#include "games/xylophone/xylophone_entry.h"

namespace {

// A new game adds its entry here, one line; the hub finds it by its key.
const MinigameEntry* const minigames[] = {
    &alchemistEntry,
    &cometsEntry,
    &skyEntry,
    &cookEntry,
    &dominoEntry,
    &firemanEntry,
    &mowerEntry,
    &hatsEntry,
    &twinsEntry,
    &instrumentsEntry,
    &xylophoneEntry,
    &painterEntry,
    &jigsawEntry,
    &pipeEntry,
    &computerEntry,
    &trainEntry,
};

} // namespace

std::span<const MinigameEntry* const> RegisteredMinigames() { return minigames; }
