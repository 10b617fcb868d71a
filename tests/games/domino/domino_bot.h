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
            plan.clear();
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
        if (plan.empty() && game.dragged < 0) {
            RoadSearch search(game.level);
            if (!search.Solve()) {
                hands.stuckNote += ": no road found";
                return TicksPerFrame;
            }
            plan = search.placements;
            if (plan.empty()) return TicksPerFrame;
        }
        if (const Piece* dragged = game.DraggedPiece()) {
            const Placement target = plan.front();
            plan.erase(plan.begin());
            const int x = target.column * CellSize + (dragged->Size() == 2 && !dragged->Vertical() ? CellSize : CellSize / 2);
            const int y = target.row * CellSize + (dragged->Vertical() ? CellSize : CellSize / 2);
            hands.Click(x, y);
            return TicksPerFrame;
        }
        for (const Piece& piece : game.level.pieces) {
            if (piece.state != InTray || piece.type != plan.front().type) continue;
            hands.Click(piece.column * CellSize + CellSize / 2, piece.row * CellSize + CellSize / 2);
            return TicksPerFrame;
        }
        hands.stuckNote += ": no tray piece of type " + std::to_string(plan.front().type);
        return TicksPerFrame;
    }

    int levelsSeen = 0;
    // The backgrounds of levels before that something still held when the next level began.
    std::string backgroundsKept;

private:
    int lastLevel = 0;
    std::vector<Placement> plan;
};

} // namespace domino_bot
