// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

// What a minigame does after one of its levels, the same in every game:
//   won with a further level: the map piece when this was the game's award level, then
//     "common-nextlevel": 1 goes on, anything else plays the level again;
//   won the last level: "common-winner", then the game ends;
//   lost: "common-gameover": 1 plays the level again, anything else ends the game.
// When the parents' play time is up, the game ends after the level instead of asking (the
// winner dialog after the last level still shows).
// The dialogs run nested, so the game's scene is neither updated nor drawn meanwhile.
class LevelFlow {
public:
    enum class Next { NextLevel, SameLevel, EndGame };

    static constexpr int NoMapPiece = -1;
    // The third level of a run brings the map piece in most games.
    static constexpr int DefaultAwardLevel = 3;

    struct Rules {
        // The map piece the game awards, or NoMapPiece.
        int mapPiece = NoMapPiece;
        // Winning the level played this many levels after the first (1 = the first level of
        // the run's difficulty) awards the piece: the third in most games.
        int awardLevel = DefaultAwardLevel;
    };

    explicit LevelFlow(Rules rules) : rules(rules) {}

    // A level was won. `levelOrdinal` counts from 1 at the game's first level, so the award
    // goes with that level whether it is won once or replayed; `furtherLevel` tells whether
    // the game has a level after it. A game whose award level is also its last gives none.
    Next Won(int levelOrdinal, bool furtherLevel);
    // A level was lost.
    Next Lost();

    const Rules& GameRules() const { return rules; }

    // Runs a dialog and answers its number; RunDialog in the game, a stand-in in tests.
    std::function<int(const char*)> runDialog;

private:
    int Ask(const char* sceneName);

    Rules rules;
};
