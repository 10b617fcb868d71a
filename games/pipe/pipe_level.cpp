// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "games/pipe/pipe_level.h"

#include "base/exception.h"
#include "resources/entry_values.h"
#include "resources/parser.h"

namespace plumber {

namespace {

// A screen's width: the widest segment, and the most pixels a tick.
constexpr int MaxSegmentWidth = 640;
constexpr int MaxSpeed = 640;

void Check(bool good, const char* what, const std::string& path)
{
    if (!good) throw Exception("Bad pipe level - %s: %s", what, path.c_str());
}

} // namespace

PipeLevel ReadPipeLevel(Parser& parser, const std::string& path)
{
    PipeLevel level;
    while (parser.OpenBranch()) {
        if (parser.TokenIs("ascreen")) {
            // The name is not used: the difficulty chooses the scene.
            ReadStringValue(parser);
            level.hasScene = true;
        } else if (parser.TokenIs("segmentwidth")) {
            level.segmentWidth = ReadIntValue(parser);
        } else if (parser.TokenIs("length")) {
            level.length = ReadIntValue(parser);
        } else if (parser.TokenIs("randmin")) {
            level.randMin = ReadIntValue(parser);
        } else if (parser.TokenIs("randmax")) {
            level.randMax = ReadIntValue(parser);
        } else if (parser.TokenIs("minspeed")) {
            level.minSpeed = ReadIntValue(parser);
        } else if (parser.TokenIs("maxspeed")) {
            level.maxSpeed = ReadIntValue(parser);
        }
        parser.CloseBranch();
    }
    // The pipe is drawn and measured in segments: one wider than the screen could never be
    // seen whole, and widths near the int's end would run the pipe's length past it.
    Check(level.segmentWidth >= 1 && level.segmentWidth <= MaxSegmentWidth, "segmentwidth must be 1 to 640", path);
    Check(level.length >= 1 && level.length <= MaxSegments, "length must be 1 to 1024", path);
    Check(level.randMax >= 1, "randmax must be 1 or more", path);
    // A pipe faster than a screen a tick could never be patched, and its position would run
    // past the int's end.
    Check(level.minSpeed >= 1 && level.minSpeed <= MaxSpeed && level.maxSpeed >= 1 && level.maxSpeed <= MaxSpeed,
          "minspeed and maxspeed must be 1 to 640", path);
    return level;
}

const LevelFiles PipeLevels(ResourceKind::TextScript, "bitmaps\\pipe\\level%02d");

std::string PipeLevelPath(int level) { return PipeLevels.Path(level); }

bool PipeLevelExists(int level) { return PipeLevels.Exists(level); }

PipeLevel LoadPipeLevel(int level)
{
    Parser parser;
    PipeLevels.Open(level, parser);
    return ReadPipeLevel(parser, PipeLevelPath(level));
}

} // namespace plumber
