#include "flow/level_flow.h"

#include "audio/music_player.h"
#include "flow/dialog_screen.h"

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
    if (rules.mapPiece != NoMapPiece && levelsWon == rules.awardAfterWins) AwardMapPiece(rules.mapPiece);
    return Ask("common-nextlevel") == GoOn ? Next::NextLevel : Next::SameLevel;
}

LevelFlow::Next LevelFlow::Lost()
{
    return Ask("common-gameover") == GoOn ? Next::SameLevel : Next::EndGame;
}
