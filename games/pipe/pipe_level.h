// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "games/kit/level_files.h"

class Parser;

// A level of the pipe game as its file gives it:
//
//     (ascreen "pipe")       <- the patch buttons' scene is wanted; which one the difficulty says
//     (segmentwidth 140)     <- pixels per pipe segment
//     (length 40)            <- segments, at most 1024
//     (randmin 1) (randmax 3)  <- a segment gets a hole when a random number mod randmax < randmin
//     (minspeed 3) (maxspeed 8)  <- pixels per tick at the start and towards the end
//
// Every key is optional; other keys are skipped with what they hold.
namespace plumber {

constexpr int MaxSegments = 1024;

struct PipeLevel {
    // Without "ascreen" the level has no scene, and so no patch buttons.
    bool hasScene = false;
    int segmentWidth = 140;
    int length = 40;
    int randMin = 1;
    int randMax = 1;
    int minSpeed = 3;
    int maxSpeed = 8;
};

// A value left out before its group closes reads as 0 (and "(ascreen)" still asks for the
// scene). Throws "Parser: String expected!" or "Parser: Int expected!" when the file ends where a
// value is due, and "Bad pipe level - ..." for a segment width, length, randmax or speed below 1,
// a length above 1024, or a segment width or speed above 640: such a pipe could not be divided
// into segments, would never reach its end, or could not be seen and patched.
PipeLevel ReadPipeLevel(Parser& parser, const std::string& path);
// The files "bitmaps\pipe\level%02d" of the levels.
extern const LevelFiles PipeLevels;
// The file of level n, resolved.
std::string PipeLevelPath(int level);
bool PipeLevelExists(int level);
// Throws "Cannot read script file: <path>" when the file cannot be read.
PipeLevel LoadPipeLevel(int level);

} // namespace plumber
