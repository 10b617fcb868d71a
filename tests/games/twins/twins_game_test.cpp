// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <vector>

#include "games/twins/twins_game.h"

using namespace twins;

namespace {

// Checks the memory game without a screen: how cards are dealt, which cell a pixel belongs to, and
// how turns, pairs and the end of a level follow from clicks. Grid gives the levels a common
// layout in which a cell with its gap is 90 by 80 pixels, starting at (100,50). Start deals the
// cards, so a test that needs known pictures calls UseNumbers before it. After that, Tick takes
// clicks made by ClickOn and reports to a Recorder, whose string shows the events in order.
TwinsLevel Grid(int width, int height)
{
    TwinsLevel level;
    level.cards = "faces";
    level.lid = "lid";
    level.cardWidth = 80;
    level.cardHeight = 60;
    level.cardXSpace = 10;
    level.cardYSpace = 20;
    level.mapStartX = 100;
    level.mapStartY = 50;
    level.mapWidth = width;
    level.mapHeight = height;
    return level;
}

// A game whose deal draws from a given sequence of numbers, repeated.
void UseNumbers(TwinsGame& game, std::vector<int> numbers)
{
    // Without a reseed function the deal draws straight from the numbers given. The place in the
    // sequence is kept between draws, and a later Start on the same game goes on from there. The
    // sequence must not be empty, as its size is the divisor.
    game.reseed = nullptr;
    game.random = [numbers, at = size_t { 0 }]() mutable { return numbers[at++ % numbers.size()]; };
}

struct Recorder : TwinsEvents {
    // Column comes before row with nothing between them: "turn10" is column 1, row 0.
    void OnTurn(int column, int row) override { said += "turn" + std::to_string(column) + std::to_string(row) + " "; }
    void OnPair() override { said += "pair "; }
    void OnWrongPair() override { said += "wrong "; }
    void OnComplete(int seconds) override { said += "done" + std::to_string(seconds) + " "; }
    void OnLeave() override { said += "leave "; }
    std::string said;
};

// The middle of a card on the screen.
TwinsInput ClickOn(const TwinsGame& game, int column, int row)
{
    int x = 0, y = 0;
    game.CellCorner(column, row, x, y);
    // 40 and 30 are half of Grid's card size, so this fits levels with cards of 80 by 60.
    return TwinsInput { x + 40, y + 30, true };
}

} // namespace

// Every grid gets each of its pictures exactly twice, consecutive numbers from a random first
// one, wrapping after 31.
TEST(TwinsDealTest, EveryPictureTwice)
{
    // The grids include a single row, a single column and sides of 16. The largest have 64 cells
    // and need 32 pairs.
    const struct {
        int width, height;
    } grids[] = { { 2, 1 }, { 4, 3 }, { 6, 5 }, { 8, 8 }, { 16, 4 }, { 1, 16 } };
    for (auto [width, height] : grids) {
        for (unsigned seed : { 1u, 7u, 1234u }) {
            TwinsGame game;
            std::mt19937 engine(seed);
            game.reseed = nullptr;
            // The engine gives 32 bits; dropping the top one keeps the number from turning
            // negative as an int.
            game.random = [&engine] { return static_cast<int>(engine() & 0x7fffffff); };
            game.Start(Grid(width, height));
            std::map<int, int> counts;
            for (int column = 0; column < width; ++column) {
                for (int row = 0; row < height; ++row) {
                    EXPECT_TRUE(game.At(column, row).covered);
                    ++counts[game.At(column, row).picture];
                }
            }
            const int pairs = width * height / 2;
            if (pairs <= Pictures) {
                // As many different pictures as pairs, with two cards of each, means that no
                // picture was dealt to a second pair.
                EXPECT_EQ(counts.size(), static_cast<size_t>(pairs)) << width << "x" << height;
                for (auto [picture, count] : counts) EXPECT_EQ(count, 2) << "picture " << picture << " in " << width << "x" << height;
            } else {
                // 64 cards: each of the 32 pictures twice over.
                EXPECT_EQ(counts.size(), static_cast<size_t>(Pictures));
                for (auto [picture, count] : counts) EXPECT_EQ(count, 4) << "picture " << picture;
            }
            // A cell that the deal passed over would still hold NoCard.
            EXPECT_EQ(counts.count(NoCard), 0u);
        }
    }
}

// After 21 random tries that hit taken cells, a card takes the first free cell going down
// the columns.
TEST(TwinsDealTest, TwentyOneTriesThenTheFirstFreeCell)
{
    TwinsGame game;
    std::vector<int> first { 31 };
    // 500 numbers are enough for the whole deal. A try takes two, a column and a row, so a card
    // that misses 21 times uses 42, and the sequence does not come round to 31 again.
    first.resize(500, 0);
    UseNumbers(game, first);
    // First picture 31; every try then aims at cell (0, 0).
    game.Start(Grid(3, 2));
    // The first 31 goes to (0,0) at once. Its twin misses there 21 times and takes the next free
    // cell down the column, (0,1). After 31 the pictures wrap to 0 and then 1, which fill columns
    // 1 and 2 in the same way.
    const int expected[3][2] = { { 31, 31 }, { 0, 0 }, { 1, 1 } };
    for (int column = 0; column < 3; ++column) {
        for (int row = 0; row < 2; ++row) EXPECT_EQ(game.At(column, row).picture, expected[column][row]) << column << "," << row;
    }

    // Twenty misses and a hit on the 21st try: the card lies where the try aimed.
    std::vector<int> numbers { 0, 0, 0 };
    for (int i = 0; i < 20; ++i) numbers.insert(numbers.end(), { 0, 0 });
    numbers.insert(numbers.end(), { 1, 1 });
    UseNumbers(game, numbers);
    game.Start(Grid(2, 2));
    EXPECT_EQ(game.At(0, 0).picture, 0);
    EXPECT_EQ(game.At(1, 1).picture, 0);
}

TEST(TwinsGameTest, CellsIncludeTheGapAfterThem)
{
    TwinsGame game;
    game.Start(Grid(4, 2));
    const struct {
        int x, y, column, row;
    } cases[] = {
        { 100, 50, 0, 0 }, { 179, 109, 0, 0 }, { 189, 129, 0, 0 }, { 190, 130, 1, 1 },
        { 99, 60, -1, 0 }, { 50, 49, -1, -1 }, { 459, 209, 3, 1 }, { 460, 210, 4, 2 },
    };
    for (const auto& c : cases) {
        const CellPosition cell = game.CellAt(c.x, c.y);
        EXPECT_EQ(cell.column, c.column) << c.x << "," << c.y;
        EXPECT_EQ(cell.row, c.row) << c.x << "," << c.y;
    }
}

TEST(TwinsGameTest, AMapOneCardWideMayHaveAnyGapAcross)
{
    TwinsLevel level = Grid(1, 2);
    // Card width plus this gap does not fit in an int. With one column there is no next card to
    // place, so the width of a cell must not be worked out as a plain int sum.
    level.cardXSpace = 2147483647;
    TwinsGame game;
    game.Start(level);
    int x = 0, y = 0;
    game.CellCorner(0, 1, x, y);
    EXPECT_EQ(x, 100);
    EXPECT_EQ(y, 130);
    const CellPosition cell = game.CellAt(179, 189);
    EXPECT_EQ(cell.column, 0);
    EXPECT_EQ(cell.row, 1);
}

TEST(TwinsGameTest, PairsStayWrongPairsTurnBackAfterTwoSeconds)
{
    TwinsGame game;
    // With nothing but zeros every try aims at (0,0), so the cards fill the free cells in order.
    UseNumbers(game, { 0 });
    // Column-major: (0,0) (0,1) hold picture 0, (1,0) (1,1) picture 1.
    game.Start(Grid(2, 2));
    Recorder events;
    const TwinsInput none {};

    game.Tick(ClickOn(game, 0, 0), events);
    EXPECT_FALSE(game.At(0, 0).covered);
    // FirstCard gives the picture of the card that waits for its twin, here 0, and not its cell.
    // It is -1 when no card waits.
    EXPECT_EQ(game.FirstCard(), 0);
    game.Tick(ClickOn(game, 0, 0), events);
    EXPECT_EQ(events.said, "turn00 ") << "a face-up card does nothing";
    // (5,5) lies left of and above the map. (600,400) falls into column 5, where the map has two.
    game.Tick(TwinsInput { 5, 5, true }, events);
    game.Tick(TwinsInput { 600, 400, true }, events);
    EXPECT_EQ(events.said, "turn00 ") << "clicks off the map do nothing";

    // Picture 1 does not match the waiting 0. The timer starts in this same tick and the waiting
    // card is forgotten.
    game.Tick(ClickOn(game, 1, 0), events);
    EXPECT_EQ(events.said, "turn00 turn10 wrong ");
    EXPECT_EQ(game.MismatchTimer(), MismatchTicks);
    EXPECT_EQ(game.FirstCard(), -1);
    // The clicks aim at a covered card that could be turned at other times. Both wrong cards must
    // stay face up through all these ticks.
    for (int tick = 1; tick < MismatchTicks; ++tick) {
        EXPECT_EQ(game.Tick(ClickOn(game, 0, 1), events), TwinsOutcome::ShowingWrongPair);
        ASSERT_FALSE(game.At(1, 0).covered) << "tick " << tick;
    }
    // The last tick of the wait covers both cards but still reports the wrong pair; play goes on
    // with the tick after it.
    EXPECT_EQ(game.Tick(none, events), TwinsOutcome::ShowingWrongPair);
    EXPECT_TRUE(game.At(0, 0).covered);
    EXPECT_TRUE(game.At(1, 0).covered);
    EXPECT_TRUE(game.At(0, 1).covered) << "clicks during the wrong pair are ignored";
    EXPECT_EQ(events.said, "turn00 turn10 wrong ");

    // The first two make the pair of picture 0, and (1,1) is left waiting for its twin at (1,0).
    for (auto [column, row] : std::vector<std::pair<int, int>> { { 0, 0 }, { 0, 1 }, { 1, 1 } }) game.Tick(ClickOn(game, column, row), events);
    for (int tick = 0; tick < 100; ++tick) game.Tick(none, events);
    const int ticks = game.levelTime;
    // The tick that completes the level is still counted in levelTime, as the next lines check.
    // The seconds reported are whole ones, rounded down.
    EXPECT_EQ(game.Tick(ClickOn(game, 1, 0), events), TwinsOutcome::Playing) << "the last pair only shows the time";
    EXPECT_TRUE(game.Complete());
    EXPECT_EQ(game.levelTime, ticks + 1);
    const std::string done = "done" + std::to_string((ticks + 1) / TicksPerSecond) + " ";
    EXPECT_EQ(events.said, "turn00 turn10 wrong turn00 turn01 pair turn11 turn10 pair " + done);

    for (int tick = 0; tick < 100; ++tick) EXPECT_EQ(game.Tick(none, events), TwinsOutcome::Playing);
    EXPECT_EQ(game.levelTime, ticks + 1) << "the clock stops";
    // Once the level is complete a click anywhere ends it, even one at (0,0), off the map.
    EXPECT_EQ(game.Tick(TwinsInput { 0, 0, true }, events), TwinsOutcome::LevelEnds);
    EXPECT_EQ(events.said, "turn00 turn10 wrong turn00 turn01 pair turn11 turn10 pair " + done + "leave ");

    // Starting the same game again must clear the clock, the completed state and the timer.
    game.Start(Grid(2, 2));
    EXPECT_EQ(game.levelTime, 0);
    EXPECT_FALSE(game.Complete());
    EXPECT_EQ(game.MismatchTimer(), 0);
}

// A game left while a wrong pair shows takes nothing of it into the next game.
TEST(TwinsGameTest, ANewGameStartsWithoutAPendingWrongPair)
{
    TwinsGame first;
    UseNumbers(first, { 0 });
    first.Start(Grid(2, 2));
    Recorder events;
    first.Tick(ClickOn(first, 0, 0), events);
    first.Tick(ClickOn(first, 1, 0), events);
    // Without a wrong pair really pending here, the rest of the test would prove nothing.
    ASSERT_GT(first.MismatchTimer(), 0);

    TwinsGame second;
    UseNumbers(second, { 0 });
    second.Start(Grid(2, 2));
    // A timer carried over from the first game would swallow this click and give ShowingWrongPair.
    EXPECT_EQ(second.Tick(ClickOn(second, 0, 0), events), TwinsOutcome::Playing);
    EXPECT_FALSE(second.At(0, 0).covered);
}
