// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "games/kit/level_run.h"

#include "games/kit/level_files.h"

namespace {

// Tells where a run begins for a difficulty, and whether it goes on, by looking for a file further
// along.
constexpr int MiddleDifficulty = 2, HardestDifficulty = 3;
constexpr int EasiestFirstLevel = 1, MiddleFirstLevel = 3, HardestFirstLevel = 5;

} // namespace

int FirstLevelOfDifficulty(int difficulty)
{
    if (difficulty == MiddleDifficulty) return MiddleFirstLevel;
    if (difficulty == HardestDifficulty) return HardestFirstLevel;
    return EasiestFirstLevel;
}

bool RunHasLevel(const LevelFiles& files, int firstLevel, int number)
{
    // In a run from level 3, level 5 exists while file 5 - 3 + 5 = 7 does.
    return files.Exists(number - firstLevel + FilesBeyondTheRun);
}
