// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>

#include "base/exception.h"
#include "games/alchemist/alchemist_entry.h"
#include "games/domino/domino_entry.h"
#include "games/minigames.h"
#include "games/sky/sky_entry.h"
#include "games/train/train_entry.h"
#include "games/twins/twins_entry.h"
#include "support/temp_dir.h"

namespace {

// Each key starts one game, and every game says what the hub and the data checker need.
TEST(MinigameEntriesTest, EveryGameIsDeclaredOnceAndCompletely)
{
    // A set's insert reports false in .second when the value is already there, so these two sets
    // catch the second game to claim a key or a map piece.
    std::set<char> keys;
    std::set<int> pieces;
    for (const MinigameEntry* game : RegisteredMinigames()) {
        SCOPED_TRACE(game->name);
        // Leaves 0 to 9 and A to F. Lower case is refused because the set below would take 'a' and
        // 'A' for two different keys. The casts matter, since the character tests are undefined
        // for a negative char.
        EXPECT_TRUE(std::isxdigit(static_cast<unsigned char>(game->key)) && !std::islower(static_cast<unsigned char>(game->key)));
        EXPECT_TRUE(keys.insert(game->key).second) << "a second game has the key " << game->key;
        // A negative mapPiece means the game awards none, and several games may share it, so it
        // stays out of the set. Piece 0 counts as a real piece.
        if (game->mapPiece >= 0) { EXPECT_TRUE(pieces.insert(game->mapPiece).second) << "a second game awards " << game->mapPiece; }
        EXPECT_EQ(std::string(game->infoDialog), std::string(game->name) == "painter" ? "painting-gameinfo" : std::string(game->name) + "-gameinfo");
        EXPECT_NE(game->create, nullptr);
        EXPECT_FALSE(game->resources.empty());
    }
}

// The data checker reads every level with the game's own reader: a level the game would refuse
// fails the data build instead of the child's game.
TEST(MinigameEntriesTest, TheLevelCheckRefusesWhatTheGameWouldRefuse)
{
    struct Case {
        const char* name;
        const MinigameEntry& game;
        const char* file;
        const char* text;
        std::string error;
        // A scene the level is checked against, when it needs one.
        const char* scene = nullptr;
        // Goes with scene: it is written only when scene is set, so give both or neither.
        const char* sceneText = nullptr;
    };
    // Help is a small triangle in the corner and Main a rectangle from x 100 to 639. The star at
    // 60,60 lies outside both, 40 pixels left of Main.
    const char* const skyScene = ":ActiveArea\nstrName: Help\nPoint: 0,0\nPoint: 10,0\nPoint: 10,10\n:End\n"
                                 ":ActiveArea\nstrName: Main\nPoint: 100,0\nPoint: 639,0\nPoint: 639,479\nPoint: 100,479\n:End\n";
    // Each text is broken in one way that the expected error names. The card grid, for example, is
    // 3 by 3: nine cards make four pairs and leave one over.
    const Case cases[] = {
        { "a brick colour without pictures", alchemistEntry, "data_demo/bitmaps/alchemist/map01.txt",
          "(maxVel 6 8)\n....5...........\n", "Script file broken: data_demo/bitmaps/alchemist/map01.txt" },
        { "a switch without modes", trainEntry, "data_demo/bitmaps/train/level01.txt", "(switch 300 200)\n",
          "Bad switch description - a switch without modes: data_demo/bitmaps/train/level01.txt" },
        { "a road piece across the tray's edge", dominoEntry, "data_demo/bitmaps/domino/map01.txt", "(piece_set 4 3 0)\n",
          "Bad domino map - piece_set at 3 0 does not fit on free cells: data_demo/bitmaps/domino/map01.txt" },
        { "a domino background that is not there", dominoEntry, "data_demo/bitmaps/domino/map01.txt", "(background \"none\")\n",
          "level 1 asks for the picture 'Domino\\none', which is missing" },
        { "a card grid with one card alone", twinsEntry, "data_demo/bitmaps/twins/level01.txt",
          "(cards f) (lid l) (card_width 50) (card_height 50) (map_width 3) (map_height 3)\n",
          "Bad card script - an odd number of cards leaves one without a twin: data_demo/bitmaps/twins/level01.txt" },
        { "a star left of the sky", skyEntry, "data_demo/bitmaps/sky/map01.txt", "(node (star 50 50)) (node (star 60 60)) (picture fig)\n",
          "Sky level data_demo/bitmaps/sky/map01.txt: star 2 at 60,60 cannot be clicked in the sky", "data_demo/ascreen/sky.as", skyScene },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new folder for each case, as the two domino cases write the same map01.txt.
        TempDir dir;
        dir.Enter();
        dir.Write(c.file, c.text);
        if (c.scene) dir.Write(c.scene, c.sceneText);
        try {
            c.game.checkLevels();
            // Reached only when the check throws nothing. The failure is not fatal, so the
            // remaining cases still run.
            ADD_FAILURE() << "the level passed";
        } catch (const Exception& error) {
            // The whole text is compared, so rewording a reader's message means changing it in the
            // table too.
            EXPECT_EQ(std::string(error.Text()), c.error);
        }
    }
}

} // namespace
