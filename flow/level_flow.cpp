/*
 * Turns the end of a level into a dialog, and the dialog's number into the next step. Won and Lost
 * only decide, asking through Ask; FollowLevelFlow then loads a level or stops the screen. The win
 * count lives in the LevelFlow object, so one object has to serve a whole run.
 */
#include "flow/level_flow.h"

#include "audio/music_player.h"
#include "flow/dialog_screen.h"
#include "shell/screen.h"

namespace {

constexpr int GoOn = 1;
constexpr int FullVolume = 100;

} // namespace

int LevelFlow::Ask(const char* sceneName)
{
    return runDialog ? runDialog(sceneName) : RunDialog(sceneName);
}

LevelFlow::Next LevelFlow::Won(bool furtherLevel)
{
    ++levelsWon;
    if (!furtherLevel) {
        // The award belongs to the branch that offers a further level: a game whose award level
        // is also its last gives none.
        Ask("common-winner");
        if (rules.birdsAtTheEnd) StartMusic("birds", true, FullVolume);
        return Next::EndGame;
    }
    // Equality gives the award once: with awardAfterWins at 3, the third win brings it and the
    // fourth does not.
    if (rules.mapPiece != NoMapPiece && levelsWon == rules.awardAfterWins) AwardMapPiece(rules.mapPiece);
    return Ask("common-nextlevel") == GoOn ? Next::NextLevel : Next::SameLevel;
}

LevelFlow::Next LevelFlow::Lost()
{
    return Ask("common-gameover") == GoOn ? Next::SameLevel : Next::EndGame;
}

void FollowLevelFlow(LevelFlow::Next next, Screen& game, int level, const std::function<void(int)>& loadLevel)
{
    switch (next) {
    case LevelFlow::Next::NextLevel:
        loadLevel(level + 1);
        return;
    case LevelFlow::Next::SameLevel:
        loadLevel(level);
        return;
    case LevelFlow::Next::EndGame:
        game.running = 0;
        game.result = 0;
        return;
    }
}
