// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "games/twins/twins_game.h"

#include <chrono>
#include <cmath>
#include <cstdlib>

namespace twins {

// By default cards come from std::rand, seeded with the steady clock's milliseconds. Both sources
// are held as callables, and Deal skips reseeding when reseed is empty.
TwinsGame::TwinsGame()
    : random([] { return std::rand(); })
    , reseed([] {
        const auto now = std::chrono::steady_clock::now().time_since_epoch();
        std::srand(static_cast<unsigned>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count()));
    })
{
}

void TwinsGame::Start(const TwinsLevel& newLevel)
{
    // The level is stored before Deal, which reads the map's size from it. Deal itself does not
    // touch the timers, so they are reset here.
    level = newLevel;
    mismatchTimer = 0;
    firstCell = secondCell = CellPosition {};
    levelTime = 0;
    Deal();
}

void TwinsGame::Deal()
{
    if (reseed) reseed();
    firstCard = -1;
    complete = false;
    // The whole grid is cleared, not just the part this map uses. The placing below takes a cell
    // as free only when it holds NoCard.
    for (auto& column : grid) column.fill(TwinsCell {});

    // Pairs take consecutive pictures from a random start, wrapping to 0 after the last, so a
    // picture comes back only once all the others have been used.
    int picture = random() % Pictures;
    for (int pair = 0; pair < level.Cells() / 2; ++pair) {
        for (int copy = 0; copy < 2; ++copy) {
            bool placed = false;
            // Random tries are limited because free cells become rare towards the end. If they all
            // hit taken cells, the scan below takes the first free one, column by column, so
            // dealing always ends.
            for (int attempt = 0; attempt < DealTries && !placed; ++attempt) {
                const int column = random() % level.mapWidth;
                const int row = random() % level.mapHeight;
                if (grid[column][row].picture != NoCard) continue;
                grid[column][row].picture = static_cast<uint8_t>(picture);
                placed = true;
            }
            for (int column = 0; column < level.mapWidth && !placed; ++column) {
                for (int row = 0; row < level.mapHeight && !placed; ++row) {
                    if (grid[column][row].picture != NoCard) continue;
                    grid[column][row].picture = static_cast<uint8_t>(picture);
                    placed = true;
                }
            }
        }
        picture = (picture + 1) % Pictures;
    }
}

namespace {

// A card and the gap after it, in 64 bits: a map one card wide or high may have any gap at all.
long long Stride(int card, int gap)
{
    // Widening one operand before the addition makes the sum itself 64 bits wide; casting the
    // result would come too late.
    return static_cast<long long>(card) + gap;
}

} // namespace

CellPosition TwinsGame::CellAt(int x, int y) const
{
    const double column = static_cast<double>(x - level.mapStartX) / Stride(level.cardWidth, level.cardXSpace);
    const double row = static_cast<double>(y - level.mapStartY) / Stride(level.cardHeight, level.cardYSpace);
    // Truncation would turn -0.2 into column 0, so anything left of or above the map is made -1
    // explicitly. The gap belongs to the card before it: with cards 60 wide and gaps of 10, an
    // offset of 65 is still column 0.
    return CellPosition { column < 0 ? -1 : static_cast<int>(column), row < 0 ? -1 : static_cast<int>(row) };
}

bool TwinsGame::InsideMap(CellPosition cell) const
{
    return cell.column >= 0 && cell.column < level.mapWidth && cell.row >= 0 && cell.row < level.mapHeight;
}

void TwinsGame::CellCorner(int column, int row, int& x, int& y) const
{
    // The inverse of CellAt: with a start of 20, cards of 60 and gaps of 10, column 2 begins at
    // 160.
    x = static_cast<int>(level.mapStartX + column * Stride(level.cardWidth, level.cardXSpace));
    y = static_cast<int>(level.mapStartY + row * Stride(level.cardHeight, level.cardYSpace));
}

bool TwinsGame::AnyCovered() const
{
    for (int column = 0; column < level.mapWidth; ++column) {
        for (int row = 0; row < level.mapHeight; ++row) {
            // Cells without a card are ignored, as they can never be turned and would keep the
            // level from completing.
            if (grid[column][row].covered && grid[column][row].picture != NoCard) return true;
        }
    }
    return false;
}

TwinsOutcome TwinsGame::Tick(const TwinsInput& input, TwinsEvents& events)
{
    // The click that turns the last pair only shows the time; the next one leaves.
    if (complete) {
        // Returning before levelTime is raised freezes the time once the level is complete.
        if (!input.leftPressed) return TwinsOutcome::Playing;
        events.OnLeave();
        return TwinsOutcome::LevelEnds;
    }

    ++levelTime;
    // Clicks are ignored while a wrong pair is shown. The tick that brings the timer to 0 covers
    // both cards and still reports the wrong pair; the next tick accepts clicks again.
    if (mismatchTimer > 0) {
        if (--mismatchTimer == 0) {
            At(firstCell.column, firstCell.row).covered = true;
            At(secondCell.column, secondCell.row).covered = true;
        }
        return TwinsOutcome::ShowingWrongPair;
    }
    if (!input.leftPressed) return TwinsOutcome::Playing;
    // The result may lie outside the map, so InsideMap has to be tested before At uses it.
    const CellPosition cell = CellAt(input.mouseX, input.mouseY);
    // A cell without a card (none in a level the reader accepts) is never turned.
    if (!InsideMap(cell) || !At(cell.column, cell.row).covered || At(cell.column, cell.row).picture == NoCard) {
        return TwinsOutcome::Playing;
    }

    TwinsCell& turned = At(cell.column, cell.row);
    // An uncovered card fails the test above, so a second click on it is ignored and a card cannot
    // be paired with itself.
    turned.covered = false;
    events.OnTurn(cell.column, cell.row);
    if (firstCard < 0) {
        // This holds the picture, not the cell, and a negative value means that no card is waiting
        // for its partner. The cell is kept separately so that a wrong pair can be covered again.
        firstCard = turned.picture;
        firstCell = cell;
        return TwinsOutcome::Playing;
    }
    secondCell = cell;
    if (turned.picture != firstCard) {
        events.OnWrongPair();
        mismatchTimer = MismatchTicks;
    } else {
        events.OnPair();
        if (!AnyCovered()) {
            complete = true;
            events.OnComplete(Seconds());
        }
    }
    // Cleared after a right and a wrong pair alike, so the next card turned starts a new pair.
    firstCard = -1;
    return TwinsOutcome::Playing;
}

} // namespace twins
