// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "games/twins/twins_level.h"

// The rules of the memory game, without pictures or sounds: every picture lies twice face
// down; the child turns two cards, a pair stays face up, a wrong pair shows for two seconds and
// turns back. The level is won when every card is face up.
namespace twins {

constexpr uint8_t NoCard = 255;
constexpr int MismatchTicks = 60;
// How many random cells a card tries before it takes the first free one.
constexpr int DealTries = 21;
constexpr int TicksPerSecond = 30;

struct TwinsCell {
    uint8_t picture = NoCard;
    bool covered = true;
};

struct TwinsInput {
    int mouseX = 0;
    int mouseY = 0;
    bool leftPressed = false;
};

// Told about everything the screen plays or shows.
class TwinsEvents {
public:
    virtual ~TwinsEvents() = default;
    virtual void OnTurn(int /*column*/, int /*row*/) {}
    virtual void OnPair() {}
    virtual void OnWrongPair() {}
    // Every card is face up, after `seconds` whole seconds.
    virtual void OnComplete(int /*seconds*/) {}
    // The click after the level was complete.
    virtual void OnLeave() {}
};

// ShowingWrongPair: a wrong pair is up, clicks are ignored and the banner holds still.
enum class TwinsOutcome { Playing, ShowingWrongPair, LevelEnds };

struct CellPosition {
    int column = -1;
    int row = -1;
};

class TwinsGame {
public:
    // The random numbers of the deal; std::rand, seeded from the clock at each deal, unless a
    // test gives its own.
    std::function<int()> random;
    std::function<void()> reseed;

    TwinsGame();

    // Starts a level: every card dealt face down, the clock at 0.
    void Start(const TwinsLevel& level);
    TwinsOutcome Tick(const TwinsInput& input, TwinsEvents& events);

    // The cell under a point: a cell's stride includes the gap after it, so a click in a gap
    // counts for the card before it. -1 for a point before the first column or row.
    CellPosition CellAt(int x, int y) const;
    bool InsideMap(CellPosition cell) const;
    // The top-left corner of a cell on the screen.
    void CellCorner(int column, int row, int& x, int& y) const;

    TwinsCell& At(int column, int row) { return grid[column][row]; }
    const TwinsCell& At(int column, int row) const { return grid[column][row]; }
    int Seconds() const { return levelTime / TicksPerSecond; }
    bool Complete() const { return complete; }
    int MismatchTimer() const { return mismatchTimer; }
    int FirstCard() const { return firstCard; }
    const TwinsLevel& Level() const { return level; }

    int levelTime = 0;

private:
    void Deal();
    bool AnyCovered() const;

    TwinsLevel level;
    std::array<std::array<TwinsCell, MaxMapSide>, MaxMapSide> grid {};
    int firstCard = -1;
    bool complete = false;
    CellPosition firstCell;
    CellPosition secondCell;
    int mismatchTimer = 0;
};

} // namespace twins
