// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "flow/flow_fixture.h"
#include "games/kit/level_files.h"
#include "games/kit/level_flow.h"
#include "games/kit/level_run.h"
#include "games/kit/sparks.h"
#include "graphics/picture_set.h"
#include "resources/parser.h"
#include "base/exception.h"

namespace {

// Checks the parts that the minigames share: the flow after a won or lost level, the numbered
// level files, the length of a run, the sets of cached pictures and the pool of sparks. The tests
// work on real state of the fixture, such as the settings, files under data_demo and the bitmap
// cache, so they reset it or measure it before they compare. Dialogs are replaced by a function
// that records the scene's name and returns a fixed answer.
class MinigameKitTest : public FlowTest {};

// The award goes with the level the game names, counted from its first level: not with the
// number of wins, so replays earn nothing and a replayed award level is still that level.
TEST_F(MinigameKitTest, TheLevelFlowAwardsTheGamesOwnLevelAndAsksTheRightDialogs)
{
    // One won level: its place counted from the game's first level, and whether another level
    // follows it.
    struct Win {
        int ordinal;
        bool further;
    };
    struct Case {
        const char* name;
        int awardLevel;
        std::vector<Win> wins;
        int answer; // what every dialog answers
        std::string dialogs;
        // One letter for each win: N for the next level, S for the same level again, E for the end
        // of the game.
        std::string nexts;
        bool awarded;
    };
    const Case cases[] = {
        { "levels 1, 2, 3: the third awards, 1 goes on", 3, { { 1, true }, { 2, true }, { 3, true } }, 1, "next next next", "NNN", true },
        { "level 1 won three times awards nothing", 3, { { 1, true }, { 1, true }, { 1, true } }, 2, "next next next", "SSS", false },
        { "refusing the next level after the award level keeps the award", 3, { { 3, true } }, 2, "next", "S", true },
        { "a replayed level before the award level gives none", 3, { { 2, true }, { 2, true }, { 2, true } }, 2, "next next next", "SSS", false },
        { "the computer's award comes with level 2", 2, { { 1, true }, { 2, true } }, 1, "next next", "NN", true },
        { "an award level that is the last gives none", 3, { { 1, true }, { 2, true }, { 3, false } }, 1, "next next winner", "NNE", false },
        { "the last level ends the game whatever the answer", 3, { { 1, false } }, 2, "winner", "E", false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The settings outlive a case, so a piece awarded in an earlier one would otherwise still
        // be there.
        for (int& piece : settings.mapPieces) piece = 0;
        // The 4 is the map piece that the flow awards, the same index that is checked after the
        // wins.
        LevelFlow flow(LevelFlow::Rules { 4, c.awardLevel });
        std::string dialogs, nexts;
        flow.runDialog = [&](const char* scene) {
            // Cuts the scene's name down to the word used in the table: all up to the first dash
            // goes, then all from "level" on. "common-winner" becomes "winner". A name without a
            // dash stays whole, since npos + 1 is 0.
            std::string shortName = std::string(scene).substr(std::string(scene).find('-') + 1);
            dialogs += (dialogs.empty() ? "" : " ") + shortName.substr(0, shortName.find("level"));
            return c.answer;
        };
        // One flow takes all the wins of a case, so anything it might carry from one win to the
        // next would show here.
        for (const Win& win : c.wins) {
            LevelFlow::Next next = flow.Won(win.ordinal, win.further);
            nexts += next == LevelFlow::Next::NextLevel ? 'N' : next == LevelFlow::Next::SameLevel ? 'S' : 'E';
        }
        EXPECT_EQ(dialogs, c.dialogs);
        EXPECT_EQ(nexts, c.nexts);
        EXPECT_EQ(settings.mapPieces[4], c.awarded ? 1 : 0);
    }
    // A lost level asks its own dialog, where 1 plays the level again and 0 ends the game.
    LevelFlow flow(LevelFlow::Rules {});
    for (int answer : { 1, 0 }) {
        flow.runDialog = [answer](const char* scene) {
            EXPECT_STREQ(scene, "common-gameover");
            return answer;
        };
        EXPECT_EQ(flow.Lost(), answer == 1 ? LevelFlow::Next::SameLevel : LevelFlow::Next::EndGame);
    }
}

TEST_F(MinigameKitTest, LevelFilesAreNumberedCountedAndReadWithOneMessage)
{
    std::filesystem::create_directories("data_demo/bitmaps/game");
    // Level 3 is left out on purpose: it serves as the gap where counting stops and as the missing
    // file below, while level 4 can still be read by its number.
    for (int level : { 1, 2, 4 }) {
        std::ofstream file("data_demo/bitmaps/game/level0" + std::to_string(level) + ".txt");
        file << "(count " << level << ")\n";
    }
    const LevelFiles levels(ResourceKind::TextScript, "bitmaps\\game\\level%02d", "No level: %s");
    EXPECT_EQ(levels.Name(3), "bitmaps\\game\\level03");
    EXPECT_TRUE(levels.Exists(2));
    EXPECT_FALSE(levels.Exists(3));
    EXPECT_EQ(levels.CountFrom(1), 2) << "counting stops at the first gap";
    EXPECT_EQ(levels.ReadText(4), "(count 4)\n");
    Parser parser;
    levels.Open(2, parser);
    ASSERT_TRUE(parser.OpenBranch());
    EXPECT_EQ(parser.NextInt(), 2);
    try {
        levels.ReadText(3);
        FAIL() << "a missing level was read";
    } catch (const Exception& error) {
        // The message is filled with the path of the file, with its folder and extension, and not
        // with the level's name.
        EXPECT_STREQ(error.Text(), "No level: data_demo/bitmaps/game/level03.txt");
    }
}

// A harder difficulty starts further on, and every run plays as many levels: with the files a
// game needs, each run reaches its award level with a level after it, and the hardest ends on
// the last file.
TEST_F(MinigameKitTest, EveryDifficultysRunStartsOnItsOwnLevelAndPlaysAsManyLevels)
{
    // Difficulties outside 1 to 3 start on level 1, like the easiest.
    const int firstLevels[][2] = { { 1, 1 }, { 2, 3 }, { 3, 5 }, { 0, 1 }, { 4, 1 }, { -2, 1 } };
    for (auto [difficulty, first] : firstLevels) EXPECT_EQ(FirstLevelOfDifficulty(difficulty), first) << difficulty;

    const LevelFiles files(ResourceKind::TextScript, "bitmaps\\game\\level%02d");
    std::filesystem::create_directories("data_demo/bitmaps/game");
    // The stream is a temporary, so each file is closed at the end of its statement, before any
    // run looks for it.
    for (int level = 1; level <= LevelFilesNeeded; ++level) std::ofstream(files.Path(level)) << "(level)\n";
    for (int difficulty = 1; difficulty <= 3; ++difficulty) {
        SCOPED_TRACE(difficulty);
        const int first = FirstLevelOfDifficulty(difficulty);
        int last = first;
        while (RunHasLevel(files, first, last + 1)) ++last;
        // The hardest run, from level 5 to the last file N, has N - 4 levels. The easier runs must
        // stop after as many although more files follow, so RunHasLevel has to limit the length of
        // a run as well as look for the file.
        EXPECT_EQ(last - first + 1, LevelFilesNeeded - FilesBeyondTheRun + 1);
        // Award level A of a run is the file first + A - 1, so first + A is the one after it. It
        // has to exist because a win on the last level gives no piece: with first 5 and A 3, level
        // 7 awards and level 8 must follow.
        EXPECT_TRUE(RunHasLevel(files, first, first + LevelFlow::DefaultAwardLevel)) << "a level follows the award level";
        if (difficulty == 3) {
            EXPECT_EQ(last, LevelFilesNeeded) << "the hardest run ends on the last file";
        }
    }
}

TEST_F(MinigameKitTest, APictureSetGivesBackWhatItTookAlsoWhenAPictureIsMissing)
{
    for (int i = 0; i < 3; ++i) WriteScreenPicture("frame" + std::to_string(i), { 1, 2, 3 }, 4, 4);
    // Taken after the pictures are written, so that only what the set takes and gives back changes
    // the count.
    const size_t before = bitmapCache.Size();
    {
        PictureSet frames;
        frames.Acquire("frame%d", 3);
        EXPECT_EQ(frames.Size(), 3);
        EXPECT_EQ(bitmapCache.Size(), before + 3);
        // The set already holds three pictures here. The failed call must give those back too,
        // along with the ones it took itself before it met the gap.
        EXPECT_THROW(frames.Acquire("frame%d", 4), Exception) << "frame3 is missing";
        EXPECT_TRUE(frames.Empty());
        EXPECT_EQ(bitmapCache.Size(), before) << "the three taken before the missing one went back";
        frames.Acquire("frame%d", 2, 1);
        EXPECT_EQ(bitmapCache.Size(), before + 2);
    }
    EXPECT_EQ(bitmapCache.Size(), before) << "the set gave its pictures back as it went";
    EXPECT_EQ(PictureSet::Name("a\\%02d-%02d", 3, 4), "a\\03-04");
}

TEST_F(MinigameKitTest, SparksFlyFallAndLeaveTheScreen)
{
    Sparks sparks;
    // -1 stands for no pool at all, before Init and again after Free.
    EXPECT_EQ(sparks.Count(), -1);
    sparks.Init(2);
    struct Case {
        const char* name;
        float x, vx, vy, weight;
        int ticks;
        float wantX, wantY;
        bool alive;
    };
    // A tick moves the spark first and adds the weight to its speed afterwards. With weight 1 the
    // three steps are 0, 0.1 and 0.2, which gives 100.3; adding the weight first would give 100.6.
    const Case cases[] = {
        { "weight 0 flies straight", 100, 1, -1, 0, 3, 103, 97, true },
        { "weight 1 falls faster by 0.1 a tick", 100, 0, 0, 1, 3, 100, 100.3f, true },
        { "at 639 exactly it lives", 638, 1, 0, 0, 1, 639, 100, true },
        { "at 639.5 it goes", 638.5f, 1, 0, 0, 1, 639.5f, 100, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Empties the pool so that the new spark lands in slot 0, which is the one checked.
        sparks.Clear();
        sparks.Spawn(c.x, 100, c.vx, c.vy, c.weight, 0);
        for (int i = 0; i < c.ticks; ++i) sparks.Tick();
        EXPECT_NEAR(sparks.At(0).x, c.wantX, 1e-4);
        EXPECT_NEAR(sparks.At(0).y, c.wantY, 1e-4);
        // A size above 0 marks a living spark. One that has left keeps its last position, so the
        // place is checked for it as well.
        EXPECT_EQ(sparks.At(0).size > 0, c.alive);
    }
    sparks.Clear();
    for (int i = 0; i < 3; ++i) sparks.Burst(320, 240, 2, 0, 2);
    EXPECT_EQ(sparks.At(1).size, 2) << "a full pool takes no more";
    // The screen's y grows downward, so a speed up the screen is negative. The small tolerance
    // allows for rounding in a sideways direction.
    for (int i = 0; i < 2; ++i) EXPECT_LE(sparks.At(i).vy, 1e-6) << "bursts start upward or sideways";
    sparks.Clear();
    sparks.Bursts(2, 100, 50, 3, 1, 0, 1);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(sparks.At(i).x, 100);
        // The direction of a spark is left open, so the length of its speed is compared and not vx
        // and vy.
        EXPECT_NEAR(std::hypot(sparks.At(i).vx, sparks.At(i).vy), 3, 1e-4) << "a spread of one hundredth adds nothing";
    }
    Surface frame(Wide, High);
    frame.Fill(0);
    // Drawing goes to this frame while the scope lives, so the pixels can be read back from it.
    DrawTargetScope scope(&frame);
    sparks.Clear();
    // The position is cut to whole pixels, not rounded: 10.7 and 20.2 become 10 and 20, and size 2
    // covers columns 10 and 11 and rows 20 and 21. Column 12 must stay empty.
    sparks.Spawn(10.7f, 20.2f, 0, 0, 0, 2);
    // Only one pixel of this block of 2 by 2 lies on the screen.
    sparks.Spawn(639, 479, 0, 0, 0, 2);
    sparks.Draw(0, 0);
    const uint16_t white = display.PackColor(255, 255, 255);
    EXPECT_EQ(frame.At(10, 20), white);
    EXPECT_EQ(frame.At(11, 21), white);
    EXPECT_EQ(frame.At(12, 20), 0);
    EXPECT_EQ(frame.At(639, 479), white) << "the block is cut at the screen's edge";
    sparks.Free();
    EXPECT_EQ(sparks.Count(), -1);
}

} // namespace
