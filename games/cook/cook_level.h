// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

class LevelFiles;
class Parser;

// One level of the cook's game, as its file gives it:
//
//     (plateFullSpeed 5)     pixels a tick a full plate slides left
//     (plateEmptySpeed 3)    pixels a tick an empty plate slides back right
//     (pigHungrySpeed 0.6)   pixels a tick a hungry pig walks towards the cook
//     (pigEatingSpeed 2)     pixels a tick an eating pig is pushed back
//     (pigEatingTime 70)     ticks a pig eats before it is hungry again
//     (pigsToFeed 6)         pigs that come in during the level
//     (pigsOnScreen 2)       most pigs at the same time
//
// Every value is read as a real number; the counts drop their fraction, and a value left out
// before its group closes reads as 0. A key the file leaves out keeps what the level loaded
// before gave; the first level loaded starts from the values below.
namespace cook {

struct CookLevel {
    float plateFullSpeed = 5.0f;
    float plateEmptySpeed = 3.0f;
    float pigHungrySpeed = 0.6f;
    float pigEatingSpeed = 2.0f;
    int pigEatingTime = 70;
    int pigsToFeed = 6;
    int pigsOnScreen = 2;
};

// Reads a level file from the open parser over the values of the level before. Throws "Parser:
// Float expected!" for a key at the end of the file without its value, the parser's own errors,
// and "Bad cook level - ..." for a speed below 0 or above a screen's width a tick.
CookLevel ReadCookLevel(Parser& parser, const CookLevel& before = {});
// The levels' files, "bitmaps\cook\level%02d".
const LevelFiles& CookLevelFiles();
// The file of level n, resolved.
std::string CookLevelPath(int level);
bool CookLevelExists(int level);
// Throws "Cannot read script file: <path>" when the file cannot be opened.
CookLevel LoadCookLevel(int level, const CookLevel& before = {});

} // namespace cook
