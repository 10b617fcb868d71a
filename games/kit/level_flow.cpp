// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "games/kit/level_flow.h"

#include "flow/dialog_screen.h"
#include "shell/play_time.h"

namespace {

// The area number that means "yes" in the level dialogs.
constexpr int GoOn = 1;

} // namespace

int LevelFlow::Ask(const char* sceneName)
{
    return runDialog ? runDialog(sceneName) : RunDialog(sceneName);
}

LevelFlow::Next LevelFlow::Won(int levelOrdinal, bool furtherLevel)
{
    if (!furtherLevel) {
        Ask("common-winner");
        return Next::EndGame;
    }
    if (rules.mapPiece != NoMapPiece && levelOrdinal == rules.awardLevel) AwardMapPiece(rules.mapPiece);
    // When the play time is up, a won level is where the game stops, without asking.
    if (playTime.Up()) return Next::EndGame;
    return Ask("common-nextlevel") == GoOn ? Next::NextLevel : Next::SameLevel;
}

LevelFlow::Next LevelFlow::Lost()
{
    if (playTime.Up()) return Next::EndGame;
    return Ask("common-gameover") == GoOn ? Next::SameLevel : Next::EndGame;
}
