// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "games/bot_hands.h"
#include "games/domino/domino_screen.h"
#include "graphics/bitmap.h"
#include "graphics/bitmap_cache.h"

// The bot plans each level's road with the search, then carries the pieces one by one from the
// tray to their places with the mouse, and clicks the finished road away.
namespace domino_bot {

using namespace domino;

struct Placement {
    int type;
    int column;
    int row;
};

// Searches a road from the top of the site to the bottom, laying tray pieces where the road
// needs one: depth first over the pieces the tray still has, following the pieces already
// on the site. Every placement is checked with the game's own road walker at the end.
class RoadSearch {
public:
    explicit RoadSearch(const DominoLevel& level) : level(level)
    {
        for (const Piece& piece : level.pieces) {
            if (piece.state == InTray) ++available[piece.type];
        }
    }

    bool Solve()
    {
        for (int column = TrayColumns; column < Columns; ++column) {
            const int held = level.At(column, 0);
            if (held >= 0 && held < MaxPieces && Accepts(level.pieces[held].type, Side::Above)) return Follow(column, 0, Side::Above);
            if (held == EmptyCell && Follow(column, 0, Side::Above)) return true;
        }
        return false;
    }

    std::vector<Placement> placements;

private:
    bool Follow(int column, int row, Side side)
    {
        if (row >= Rows) return FollowRoad(level).complete;
        if (column < TrayColumns || column >= Columns || row < 0) return false;
        const int held = level.At(column, row);
        if (held >= 0 && held < MaxPieces) {
            const int type = level.pieces[held].type;
            if (!Accepts(type, side)) return false;
            int lastColumn = 0, lastRow = 0;
            Pass(type, side, column, row, lastColumn, lastRow);
            return Follow(column, row, side);
        }
        if (held != EmptyCell) return false;
        for (int type = 0; type <= 5; ++type) {
            if (available[type] == 0 || !Accepts(type, side)) continue;
            Piece piece;
            piece.type = type;
            // The road enters a long piece at its second cell from the right or from below.
            piece.column = type == 4 && side == Side::Right ? column - 1 : column;
            piece.row = type == 5 && side == Side::Below ? row - 1 : row;
            if (!level.Fits(piece, piece.column, piece.row)) continue;
            level.pieces.push_back(piece);
            level.Mark(piece, static_cast<int>(level.pieces.size()) - 1);
            --available[type];
            placements.push_back({ type, piece.column, piece.row });
            int nextColumn = column, nextRow = row, lastColumn = 0, lastRow = 0;
            Side nextSide = side;
            Pass(type, nextSide, nextColumn, nextRow, lastColumn, lastRow);
            if (Follow(nextColumn, nextRow, nextSide)) return true;
            placements.pop_back();
            ++available[type];
            level.Mark(piece, EmptyCell);
            level.pieces.pop_back();
        }
        return false;
    }

    DominoLevel level;
    int available[MaxType + 1] = {};
};

// The bot plans the road from what lies on the grid each time its hands are free, so it goes on
// from wherever the level stands. When no road can be built from there (a piece laid where the
// road must go, or a first column that leads nowhere), it lifts the pieces that differ from the
// level's start: ones laid on the site go back to the tray, ones the level had laid go back to
// their cells.
class Bot {
public:
    int Frame(DominoScreen& screen, BotHands& hands)
    {
        constexpr int TicksPerFrame = 2;
        const DominoGame& game = screen.Game();
        if (game.state == DominoGame::RoadDone) {
            hands.Click(320, 240);
            return TicksPerFrame;
        }
        if (game.state != DominoGame::Playing) return TicksPerFrame;
        if (screen.Level() != lastLevel) {
            lastLevel = screen.Level(), ++levelsSeen;
            start = game.level.pieces;
            // The level before gave its background back: only this look-up holds it now.
            if (lastLevel > 1) {
                char name[32];
                std::snprintf(name, sizeof name, "Domino\\bkg%02d", lastLevel - 1);
                Bitmap* before = bitmapCache.Acquire(name);
                if (bitmapCache.References(before) != 1) backgroundsKept += std::string(" ") + name;
                bitmapCache.Release(before);
            }
        }
        hands.stuckNote = "level " + std::to_string(lastLevel);
        if (game.dragged >= 0) {
            LayDown(game, hands);
            return TicksPerFrame;
        }
        RoadSearch search(game.level);
        if (!search.Solve()) {
            plan.clear();
            if (!LiftStray(game, hands)) hands.stuckNote += ": no road found";
            return TicksPerFrame;
        }
        plan = search.placements;
        if (plan.empty()) return TicksPerFrame;
        for (const Piece& piece : game.level.pieces) {
            if (piece.state != InTray || piece.type != plan.front().type) continue;
            PickUp(hands, piece);
            return TicksPerFrame;
        }
        hands.stuckNote += ": no tray piece of type " + std::to_string(plan.front().type);
        return TicksPerFrame;
    }

    int levelsSeen = 0;
    // The backgrounds of levels before that something still held when the next level began.
    std::string backgroundsKept;

private:
    static void PickUp(BotHands& hands, const Piece& piece)
    {
        hands.Click(piece.column * CellSize + CellSize / 2, piece.row * CellSize + CellSize / 2);
    }

    // A click that lays the piece in hand with its first cell at (column, row): a long piece
    // hangs centred on the mouse.
    static void Click(BotHands& hands, const Piece& piece, int column, int row)
    {
        const int x = column * CellSize + (piece.Size() == 2 && !piece.Vertical() ? CellSize : CellSize / 2);
        const int y = row * CellSize + (piece.Vertical() ? CellSize : CellSize / 2);
        hands.Click(x, y);
    }

    bool Moved(const DominoLevel& level, size_t index) const
    {
        const Piece& now = level.pieces[index];
        const Piece& before = start[index];
        return now.state != before.state || now.column != before.column || now.row != before.row;
    }

    // The piece in hand goes where the plan wants one of its type, back to the cell the level
    // laid it on, or else into the tray.
    void LayDown(const DominoGame& game, BotHands& hands)
    {
        const Piece& piece = *game.DraggedPiece();
        const size_t index = static_cast<size_t>(game.dragged);
        if (!plan.empty() && plan.front().type == piece.type) {
            Click(hands, piece, plan.front().column, plan.front().row);
            plan.erase(plan.begin());
            return;
        }
        if (index < start.size() && start[index].state == OnSite && game.level.Fits(piece, start[index].column, start[index].row)) {
            Click(hands, piece, start[index].column, start[index].row);
            return;
        }
        for (int row = 0; row < Rows; ++row) {
            for (int column = 0; column < TrayColumns; ++column) {
                if (!game.level.Fits(piece, column, row)) continue;
                Click(hands, piece, column, row);
                return;
            }
        }
        hands.stuckNote += ": no room in the tray";
    }

    // Picks up a piece that differs from the level's start: first one laid on the site, then
    // one the level had laid that lies elsewhere now. False when there is none.
    bool LiftStray(const DominoGame& game, BotHands& hands)
    {
        const std::vector<Piece>& pieces = game.level.pieces;
        for (const bool laidByLevel : { false, true }) {
            for (size_t i = 0; i < pieces.size() && i < start.size(); ++i) {
                if ((start[i].state == OnSite) != laidByLevel || !Moved(game.level, i)) continue;
                if (!laidByLevel && pieces[i].state != OnSite) continue;
                PickUp(hands, pieces[i]);
                return true;
            }
        }
        return false;
    }

    int lastLevel = 0;
    std::vector<Piece> start;
    std::vector<Placement> plan;
};

} // namespace domino_bot
