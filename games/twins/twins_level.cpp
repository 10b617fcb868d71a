// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "games/twins/twins_level.h"

#include "base/exception.h"
#include "games/kit/level_files.h"
#include "resources/entry_values.h"
#include "graphics/display.h"
#include "resources/parser.h"

namespace twins {

namespace {

constexpr int MaxPictureSide = 65535;

// Throws when the condition is false, so the code after a call can rely on it. The path goes last
// in the message to show which level file to look at.
void Check(bool good, const char* what, const std::string& path)
{
    if (!good) throw Exception("Bad card script - %s: %s", what, path.c_str());
}

} // namespace

// Works on a copy of the previous level and checks it only once the whole file is read. The groups
// may therefore come in any order, values carried over are checked as well, and a throw leaves the
// caller's layout as it was.
TwinsLevel ReadTwinsLevel(Parser& parser, const std::string& path, const TwinsLevel& previous)
{
    TwinsLevel level = previous;
    // Sizes and gaps are not carried over. A missing width or height stays -1 and fails the check
    // below, while a missing gap makes neighbours overlap by one pixel: width 80 gives a stride of
    // 79.
    level.cardWidth = level.cardHeight = level.cardXSpace = level.cardYSpace = -1;
    int faces = 0;
    while (parser.OpenBranch()) {
        if (parser.TokenIs("cards")) {
            level.cards = ReadStringValue(parser);
        } else if (parser.TokenIs("lid")) {
            level.lid = ReadStringValue(parser);
        } else if (parser.TokenIs("pos")) {
            // Must come before the write: with 64 positions read, faces is 64, one past the end of
            // the array. The count starts at 0 for each file, so three "pos" groups replace faces
            // 0 to 2 and leave 3 to 63 as they were.
            Check(faces < MaxFaces, "more than 64 face positions", path);
            FacePosition& face = level.faces[faces++];
            face.x = ReadIntValue(parser);
            face.y = ReadIntValue(parser);
        } else if (parser.TokenIs("card_width")) {
            level.cardWidth = ReadIntValue(parser);
        } else if (parser.TokenIs("card_height")) {
            level.cardHeight = ReadIntValue(parser);
        } else if (parser.TokenIs("card_xspace")) {
            level.cardXSpace = ReadIntValue(parser);
        } else if (parser.TokenIs("card_yspace")) {
            level.cardYSpace = ReadIntValue(parser);
        } else if (parser.TokenIs("map_startx")) {
            level.mapStartX = ReadIntValue(parser);
        } else if (parser.TokenIs("map_starty")) {
            level.mapStartY = ReadIntValue(parser);
        } else if (parser.TokenIs("map_width")) {
            level.mapWidth = ReadIntValue(parser);
        } else if (parser.TokenIs("map_height")) {
            level.mapHeight = ReadIntValue(parser);
        }
        // A group with an unknown name matches no branch above and is closed here without changing
        // the level.
        parser.CloseBranch();
    }
    Check(level.cardWidth > 0 && level.cardHeight > 0, "card_width and card_height must be above 0", path);
    // A cell's stride is the card and the gap after it; the mouse is divided by it.
    const long long strideX = static_cast<long long>(level.cardWidth) + level.cardXSpace;
    const long long strideY = static_cast<long long>(level.cardHeight) + level.cardYSpace;
    // A negative gap is allowed while the stride stays positive: a card 80 wide may have a gap of
    // -79, but -80 gives a stride of 0.
    Check(strideX > 0 && strideY > 0, "a card and its gap must be wider and higher than 0", path);
    // Runs before Cells() is used: it keeps that product at 256 or less, and it stops an empty
    // map, whose 0 cells would pass as an even number.
    Check(level.mapWidth >= 1 && level.mapWidth <= MaxMapSide && level.mapHeight >= 1 && level.mapHeight <= MaxMapSide,
          "map_width and map_height must be 1 to 16", path);
    Check(level.Cells() % 2 == 0, "an odd number of cards leaves one without a twin", path);
    Check(!level.cards.empty() && !level.lid.empty(), "cards and lid must be given", path);
    // A card off the screen could never be turned, and the corners of cards far off it are
    // past the ends of the int.
    const long long right = level.mapStartX + (level.mapWidth - 1) * strideX + level.cardWidth;
    // The last row has no gap after it, hence one stride less than there are rows. Three rows of
    // height 80 with gap 12 from y 60 end at 60 + 2 * 92 + 80 = 324.
    const long long bottom = level.mapStartY + (level.mapHeight - 1) * strideY + level.cardHeight;
    Check(level.mapStartX >= 0 && level.mapStartY >= 0 && right <= Display::Width && bottom <= Display::Height,
          "every card must lie on the 640x480 screen", path);
    // No picture is larger than this, and a face beyond it would be cut out past the int's end.
    for (const FacePosition& face : level.faces) {
        Check(face.x >= 0 && face.x <= MaxPictureSide && face.y >= 0 && face.y <= MaxPictureSide,
              "a face position must be 0 to 65535", path);
    }
    return level;
}

// The header's extern declaration gives this const object external linkage; without it the name
// would be local to this source file.
const LevelFiles TwinsLevels(ResourceKind::TextScript, "bitmaps\\twins\\level%02d", "Cannot read card position script file: %s");

std::string TwinsLevelPath(int level) { return TwinsLevels.Path(level); }

bool TwinsLevelExists(int level) { return TwinsLevels.Exists(level); }

TwinsLevel LoadTwinsLevel(int level, const TwinsLevel& previous)
{
    Parser parser;
    // The parser must be opened before the read. The path passed on next only serves the error
    // messages.
    TwinsLevels.Open(level, parser);
    return ReadTwinsLevel(parser, TwinsLevels.Path(level), previous);
}

} // namespace twins
