#include "games/mower/mower_level.h"

#include <cstdio>

#include "games/kit/level_files.h"
#include "resources/parser.h"
#include "resources/resource_path.h"
#include "resources/tga.h"
#include "base/exception.h"

namespace mower {

namespace {

// Picture names are short resource names.
constexpr size_t MaxPictureName = 63;

[[noreturn]] void Broken(const std::string& path, const char* reason)
{
    throw Exception("Script file broken: %s (%s)", path.c_str(), reason);
}

// Whether the cells from the area's start to its end stay within the maps.
bool AreaFits(int from, int to, int cellSize)
{
    if (to < from) return true;
    return (static_cast<long long>(to) - from) / cellSize < MaxCells;
}

void Check(const MowerLevel& level, const std::string& path)
{
    if (level.background.empty()) Broken(path, "no background");
    if (level.foreground.empty()) Broken(path, "no foreground");
    if (level.collision.empty()) Broken(path, "no collision");
    const LawnGrid& grid = level.grid;
    if (grid.cellWidth < 1 || grid.cellHeight < 1) Broken(path, "cell size below 1");
    if (grid.columns < 0 || grid.columns > MaxCells || grid.rows < 0 || grid.rows > MaxCells) Broken(path, "cell count outside 0 to 64");
    for (auto [column, row] : level.blocks) {
        if (column < 0 || column >= MaxCells || row < 0 || row >= MaxCells) Broken(path, "block outside the lawn");
    }
    if (!AreaFits(grid.x1, grid.x2, grid.cellWidth) || !AreaFits(grid.y1, grid.y2, grid.cellHeight)) Broken(path, "cutting area beyond 64 cells");
}

} // namespace

MowerLevel ReadMowerLevel(Parser& parser, const std::string& path, const LawnGrid& carried)
{
    MowerLevel level;
    level.grid = carried;
    LawnGrid& grid = level.grid;
    while (parser.OpenBranch()) {
        if (parser.TokenIs("block")) {
            const int column = parser.NextInt();
            const int row = parser.NextInt();
            level.blocks.emplace_back(column, row);
        } else if (parser.TokenIs("background")) {
            level.background = parser.NextString(MaxPictureName);
        } else if (parser.TokenIs("foreground")) {
            level.foreground = parser.NextString(MaxPictureName);
        } else if (parser.TokenIs("collision")) {
            level.collision = parser.NextString(MaxPictureName);
        } else if (parser.TokenIs("voxWidth")) {
            grid.cellWidth = parser.NextInt();
        } else if (parser.TokenIs("voxHeight")) {
            grid.cellHeight = parser.NextInt();
        } else if (parser.TokenIs("voxXcnt")) {
            grid.columns = parser.NextInt();
        } else if (parser.TokenIs("voxYcnt")) {
            grid.rows = parser.NextInt();
        } else if (parser.TokenIs("mapX1")) {
            grid.x1 = parser.NextInt();
        } else if (parser.TokenIs("mapY1")) {
            grid.y1 = parser.NextInt();
        } else if (parser.TokenIs("mapX2")) {
            grid.x2 = parser.NextInt();
        } else if (parser.TokenIs("mapY2")) {
            grid.y2 = parser.NextInt();
        } else if (parser.TokenIs("mControlSensitivity") || parser.TokenIs("mVelocityMax") || parser.TokenIs("mVelocityDamp")
                   || parser.TokenIs("mAcceleration")) {
            parser.NextFloat();
        } else if (parser.TokenIs("mFullSpeed")) {
            parser.NextInt();
        } else if (parser.TokenIs("mStartPos")) {
            level.startX = parser.NextInt();
            level.startY = parser.NextInt();
            level.hasStart = true;
        }
        parser.CloseBranch();
    }
    Check(level, path);
    return level;
}

const LevelFiles& MowerLevelFiles()
{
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
    return std::move(mask.mask);
}

} // namespace mower
