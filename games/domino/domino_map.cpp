// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "games/domino/domino_map.h"

#include "base/exception.h"
#include "games/kit/level_files.h"
#include "resources/entry_values.h"
#include "resources/parser.h"

namespace domino {

namespace {

// A tray piece takes the first place, row by row and column by column, where it lies wholly in
// the tray; a place at the tray's bottom or right edge would push a long piece off the grid or
// onto the site.
bool PlaceInTray(DominoLevel& level, Piece& piece)
{
    for (int row = 0; row < Rows; ++row) {
        for (int column = 0; column < TrayColumns; ++column) {
            std::array<std::array<int, 2>, 2> cells;
            const int count = piece.Cells(column, row, cells);
            bool inTray = true;
            for (int i = 0; i < count; ++i) inTray = inTray && cells[i][0] < TrayColumns;
            if (!inTray || !level.Fits(piece, column, row)) continue;
            piece.column = column;
            piece.row = row;
            return true;
        }
    }
    return false;
}

void ReadInts(Parser& parser, int* values, int count)
{
    for (int i = 0; i < count; ++i) values[i] = ReadIntValue(parser);
}

int CheckType(int type, const std::string& path)
{
    if (type < 0 || type > MaxType) throw Exception("Bad domino map - no piece of type %d: %s", type, path.c_str());
    return type;
}

void AddPiece(DominoLevel& level, const Piece& piece, const std::string& path)
{
    if (level.pieces.size() >= MaxPieces) throw Exception("Bad domino map - more than %d pieces: %s", MaxPieces, path.c_str());
    level.pieces.push_back(piece);
    level.Mark(piece, static_cast<int>(level.pieces.size()) - 1);
}

} // namespace

int Piece::Cells(int atColumn, int atRow, std::array<std::array<int, 2>, 2>& cells) const
{
    cells[0] = { atColumn, atRow };
    if (Size() == 1) return 1;
    cells[1] = Vertical() ? std::array<int, 2> { atColumn, atRow + 1 } : std::array<int, 2> { atColumn + 1, atRow };
    return 2;
}

bool OnGrid(int column, int row) { return column >= 0 && column < Columns && row >= 0 && row < Rows; }

bool DominoLevel::Fits(const Piece& piece, int column, int row) const
{
    std::array<std::array<int, 2>, 2> cells;
    const int count = piece.Cells(column, row, cells);
    for (int i = 0; i < count; ++i) {
        if (!OnGrid(cells[i][0], cells[i][1]) || At(cells[i][0], cells[i][1]) != EmptyCell) return false;
    }
    return (cells[0][0] < TrayColumns) == (cells[count - 1][0] < TrayColumns);
}

void DominoLevel::Mark(const Piece& piece, int value)
{
    std::array<std::array<int, 2>, 2> cells;
    const int count = piece.Cells(piece.column, piece.row, cells);
    for (int i = 0; i < count; ++i) At(cells[i][0], cells[i][1]) = value;
}

DominoLevel ReadDominoLevel(Parser& parser, const std::string& path)
{
    DominoLevel level;
    while (parser.OpenBranch()) {
        if (parser.TokenIs("piece")) {
            int type = 0;
            ReadInts(parser, &type, 1);
            Piece piece;
            piece.type = CheckType(type, path);
            piece.state = InTray;
            if (PlaceInTray(level, piece)) AddPiece(level, piece, path);
        } else if (parser.TokenIs("piece_set")) {
            int values[3];
            ReadInts(parser, values, 3);
            Piece piece;
            piece.type = CheckType(values[0], path);
            piece.column = values[1];
            piece.row = values[2];
            piece.state = piece.column < TrayColumns ? InTray : OnSite;
            // A piece laid over another would leave a cell owned by two pieces: picking one up
            // would empty the other's cell under it. A first cell off the grid is refused before
            // the cell beside it is even worked out, which may lie past the int's end.
            if (!OnGrid(piece.column, piece.row) || !level.Fits(piece, piece.column, piece.row)) {
                throw Exception("Bad domino map - piece_set at %d %d does not fit on free cells: %s", piece.column, piece.row, path.c_str());
            }
            AddPiece(level, piece, path);
        } else if (parser.TokenIs("blocked")) {
            int values[2];
            ReadInts(parser, values, 2);
            const int column = values[0], row = values[1];
            if (OnGrid(column, row)) {
                if (level.At(column, row) != EmptyCell && level.At(column, row) != BlockedCell) {
                    throw Exception("Bad domino map - blocked at %d %d covers a piece: %s", column, row, path.c_str());
                }
                level.At(column, row) = BlockedCell;
            }
        } else if (parser.TokenIs("background")) {
            level.background = ReadStringValue(parser);
        }
        parser.CloseBranch();
    }
    return level;
}

const LevelFiles DominoLevels(ResourceKind::TextScript, "bitmaps\\domino\\map%02d");

std::string DominoLevelPath(int level) { return DominoLevels.Path(level); }

bool DominoLevelExists(int level) { return DominoLevels.Exists(level); }

DominoLevel LoadDominoLevel(int level)
{
    Parser parser;
    DominoLevels.Open(level, parser);
    return ReadDominoLevel(parser, DominoLevels.Path(level));
}

} // namespace domino
