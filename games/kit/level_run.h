// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "games/kit/level_flow.h"

class LevelFiles;

// The levels a run plays in the games whose difficulty only chooses where the run starts:
// the easiest from level 1, the middle from 3, the hardest from 5.
int FirstLevelOfDifficulty(int difficulty);

// In the games with numbered level files every difficulty plays as many levels: a run goes on
// while the file this many numbers past the levels played so far exists. With files 1 to N a
// run plays N - 4 levels, the hardest one ending on the last file.
constexpr int FilesBeyondTheRun = 5;

// Whether a run that started at `firstLevel` has a level `number`.
bool RunHasLevel(const LevelFiles& files, int firstLevel, int number);

// The files such a game needs so that every run reaches its award level with a further level
// after it: the award level of every difficulty needs the file this many numbers on.
constexpr int LevelFilesNeeded = LevelFlow::DefaultAwardLevel + FilesBeyondTheRun;
