#pragma once

#include <functional>

class Screen;

// What a minigame does after one of its levels, the same in every game:
//   won with a further level: the award (when this is the game's award level), then
//     "common-nextlevel": 1 goes on, anything else plays the level again;
//   won the last level: "common-winner", the music "birds" when the game wants it, the end;
//   lost: "common-gameover": 1 plays the level again, anything else ends the game.
// The game calls Won or Lost from its tick and acts on the answer; the dialog runs nested,
// so the game's scene is neither updated nor drawn meanwhile.
class LevelFlow {
public:
    enum class Next { NextLevel, SameLevel, EndGame };

    static constexpr int NoMapPiece = -1;

    struct Rules {
        // The map piece the game awards, or NoMapPiece.
        int mapPiece = NoMapPiece;
        // The award comes with this many levels won in the run (the third in most games).
        int awardAfterWins = 3;
        // Start "birds" after the winner dialog.
        bool birdsAtTheEnd = true;
    };

    explicit LevelFlow(Rules rules) : rules(rules) {}

    // A level was won; `furtherLevel` tells whether the game has one after it.
    Next Won(bool furtherLevel);
    // A level was lost.
    Next Lost();

    int LevelsWon() const { return levelsWon; }

    // Runs a dialog and answers its number; RunDialog in the game, a stand-in in tests.
    std::function<int(const char*)> runDialog;

private:
    int Ask(const char* sceneName);

    Rules rules;
    int levelsWon = 0;
};

// Carries out the flow's answer for a game at `level`: loads the next level or the same one
// again through `loadLevel`, or ends the game's screen with result 0.
void FollowLevelFlow(LevelFlow::Next next, Screen& game, int level, const std::function<void(int)>& loadLevel);
