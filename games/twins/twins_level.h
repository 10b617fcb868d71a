// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <string>

#include "games/kit/level_files.h"

class Parser;

// A twins level: the card layout and where each picture's face lies in the faces bitmap.
//
//     (cards "faces80") (lid "lid80")       <- bitmaps "twins\faces80" and "twins\lid80"
//     (card_width 80) (card_height 80) (card_xspace 12) (card_yspace 12)
//     (map_startx 96) (map_starty 60) (map_width 4) (map_height 3)
//     (pos 0 0) (pos 80 0) ...              <- the face of picture 0, 1, ...
//
// The map values and the face positions a file leaves out stay as the level before had them;
// the card width and height must be in every file, and a gap left out counts as -1.
namespace twins {

constexpr int MaxMapSide = 16;
constexpr int Pictures = 32;
constexpr int MaxFaces = 64;

struct FacePosition {
    int x = 0;
    int y = 0;
};

struct TwinsLevel {
    std::string cards;
    std::string lid;
    int cardWidth = -1;
    int cardHeight = -1;
    int cardXSpace = -1;
    int cardYSpace = -1;
    int mapStartX = 0;
    int mapStartY = 0;
    int mapWidth = 0;
    int mapHeight = 0;
    std::array<FacePosition, MaxFaces> faces {};

    int Cells() const { return mapWidth * mapHeight; }
};

// Reads a level file over what the level before left (`previous`). Throws the parser's errors
// and "Bad card script - ..." with the path for a layout no game can be played on: no card
// width or height, a card with its gap not wider or higher than 0, a map side outside 1 to 16,
// an odd number of cards (one could never be matched), more than 64 "pos", no "cards" or "lid"
// (a name left out before its group closes is none). A number left out reads as 0. A map of
// more than 64 cards deals its 32 pictures more than twice.
TwinsLevel ReadTwinsLevel(Parser& parser, const std::string& path, const TwinsLevel& previous);
// The level files "bitmaps\twins\level%02d", numbered from 1.
extern const LevelFiles TwinsLevels;
// The file of level n, resolved.
std::string TwinsLevelPath(int level);
bool TwinsLevelExists(int level);
// Throws "Cannot read card position script file: <path>" when the file cannot be read.
TwinsLevel LoadTwinsLevel(int level, const TwinsLevel& previous);

} // namespace twins
