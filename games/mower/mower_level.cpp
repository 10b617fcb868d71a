// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "games/mower/mower_level.h"

#include <cstdio>

#include "games/kit/level_files.h"
#include "resources/entry_values.h"
#include "resources/parser.h"
#include "resources/resource_path.h"
#include "resources/tga.h"
#include "base/exception.h"

namespace mower {

namespace {

// Picture names are short resource names.
constexpr size_t MaxPictureName = 63;

// Never returns, so each test in Check can be a plain if: the tests after it may rely on it having
// passed.
[[noreturn]] void Broken(const std::string& path, const char* reason)
{
    throw Exception("Script file broken: %s (%s)", path.c_str(), reason);
}

bool OnLawn(int x, int y) { return x >= 0 && x < MaskWidth && y >= 0 && y < MaskHeight; }

// Whether the cells from the area's start to its end stay within the maps.
bool AreaFits(int from, int to, int cellSize)
{
    // An area that ends before it starts spans no cells, so there is nothing to count.
    if (to < from) return true;
    // The quotient is the index of the last cell reached, counted from the area's start, so 63 is
    // the highest allowed. From 0 to 639, cells of 10 pixels give 63 and pass; cells of 9 give 71
    // and fail. The cell size must not be 0 here.
    return (static_cast<long long>(to) - from) / cellSize < MaxCells;
}

// Judges the finished level, so values carried over from the level before are tested just like
// those the file names. The first failed test throws, and its reason is the one reported.
void Check(const MowerLevel& level, const std::string& path)
{
    if (level.background.empty()) Broken(path, "no background");
    if (level.foreground.empty()) Broken(path, "no foreground");
    if (level.collision.empty()) Broken(path, "no collision");
    const LawnGrid& grid = level.grid;
    // The mower's probes are measured from the area's corner in cells: a corner or a cell far
    // off the lawn would take that arithmetic past the int's ends, and could never be cut.
    if (grid.cellWidth < 1 || grid.cellHeight < 1) Broken(path, "cell size below 1");
    if (grid.cellWidth > MaskWidth || grid.cellHeight > MaskHeight) Broken(path, "cell larger than the 640x480 lawn");
    // Both corners belong to the area, so the largest allowed are 639 and 479; 640 is already
    // refused.
    if (!OnLawn(grid.x1, grid.y1) || !OnLawn(grid.x2, grid.y2)) Broken(path, "cutting area beyond the 640x480 lawn");
    if (grid.columns < 0 || grid.columns > MaxCells || grid.rows < 0 || grid.rows > MaxCells) Broken(path, "cell count outside 0 to 64");
    // Blocks are held against the 64 by 64 maps, not against the level's own columns and rows:
    // block 20 5 passes on a lawn 16 cells wide.
    for (auto [column, row] : level.blocks) {
        if (column < 0 || column >= MaxCells || row < 0 || row >= MaxCells) Broken(path, "block outside the lawn");
    }
    if (level.hasStart && !OnLawn(level.startX, level.startY)) Broken(path, "start position beyond the 640x480 lawn");
    // Comes after the cell size test because AreaFits divides by it.
    if (!AreaFits(grid.x1, grid.x2, grid.cellWidth) || !AreaFits(grid.y1, grid.y2, grid.cellHeight)) Broken(path, "cutting area beyond 64 cells");
}

} // namespace

MowerLevel ReadMowerLevel(Parser& parser, const std::string& path, const LawnGrid& carried)
{
    MowerLevel level;
    // The carried grid goes in before parsing, so a group in the file replaces just the value it
    // names. Blocks, pictures and start position begin empty instead.
    level.grid = carried;
    LawnGrid& grid = level.grid;
    while (parser.OpenBranch()) {
        if (parser.TokenIs("block")) {
            // Column and row are read in separate statements because the order in which function
            // arguments are evaluated is not fixed; read inside the call, they could swap.
            const int column = ReadIntValue(parser);
            const int row = ReadIntValue(parser);
            level.blocks.emplace_back(column, row);
        } else if (parser.TokenIs("background")) {
            level.background = ReadStringValue(parser, MaxPictureName);
        } else if (parser.TokenIs("foreground")) {
            level.foreground = ReadStringValue(parser, MaxPictureName);
        } else if (parser.TokenIs("collision")) {
            level.collision = ReadStringValue(parser, MaxPictureName);
        } else if (parser.TokenIs("voxWidth")) {
            grid.cellWidth = ReadIntValue(parser);
        } else if (parser.TokenIs("voxHeight")) {
            grid.cellHeight = ReadIntValue(parser);
        } else if (parser.TokenIs("voxXcnt")) {
            grid.columns = ReadIntValue(parser);
        } else if (parser.TokenIs("voxYcnt")) {
            grid.rows = ReadIntValue(parser);
        } else if (parser.TokenIs("mapX1")) {
            grid.x1 = ReadIntValue(parser);
        } else if (parser.TokenIs("mapY1")) {
            grid.y1 = ReadIntValue(parser);
        } else if (parser.TokenIs("mapX2")) {
            grid.x2 = ReadIntValue(parser);
        } else if (parser.TokenIs("mapY2")) {
            grid.y2 = ReadIntValue(parser);
        } else if (parser.TokenIs("mControlSensitivity") || parser.TokenIs("mVelocityMax") || parser.TokenIs("mVelocityDamp")
                   || parser.TokenIs("mAcceleration")) {
            // The value is read and dropped.
            ReadFloatValue(parser);
        } else if (parser.TokenIs("mFullSpeed")) {
            ReadIntValue(parser);
        } else if (parser.TokenIs("mStartPos")) {
            level.startX = ReadIntValue(parser);
            level.startY = ReadIntValue(parser);
            level.hasStart = true;
        }
        // Reached for unknown names too, so each opened group is closed once before the next is
        // looked for.
        parser.CloseBranch();
    }
    // Waits for the end of the file, since groups may come in any order and a later one may
    // replace an earlier value.
    Check(level, path);
    return level;
}

const LevelFiles& MowerLevelFiles()
{
    // Built on the first call and shared by all later ones, so the returned reference stays valid.
    // Level 3 gives "map03".
    static const LevelFiles files(ResourceKind::TextScript, "bitmaps\\mower\\map%02d");
    return files;
}

std::string MowerLevelPath(int level) { return MowerLevelFiles().Path(level); }

bool MowerLevelExists(int level) { return MowerLevelFiles().Exists(level); }

MowerLevel LoadMowerLevel(int level, const LawnGrid& carried)
{
    Parser parser;
    MowerLevelFiles().Open(level, parser);
    return ReadMowerLevel(parser, MowerLevelPath(level), carried);
}

std::string MowerLevelPicture(const std::string& name) { return "mower\\" + name; }

std::string MowerPicturePath(const std::string& name) { return ResolveResource(ResourceKind::Picture, MowerLevelPicture(name)); }

std::vector<unsigned char> LoadCollisionMask(const std::string& name)
{
    const std::string path = MowerPicturePath(name);
    TgaMask mask = ReadTgaMask(path);
    if (mask.width != MaskWidth || mask.height != MaskHeight) {
        throw Exception("Script file broken: %s (collision picture of %dx%d, not 640x480)", path.c_str(), mask.width, mask.height);
    }
    // A member of a local is not moved by a plain return; without std::move the whole mask would
    // be copied.
    return std::move(mask.mask);
}

} // namespace mower
