// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdio>
#include <functional>
#include <string_view>

// The reading of scene files (.as), shared by the game's active screens and by the tools that
// check them, so that both see the same lines the same way. A line is one of:
//
//     bmpBackground: h_room     the background picture
//     cannerLoop: h_clock       a looping canner / "canner: " a one-shot one
//     sound: door1              a scene sound
//     voice: speech\hello       the words the scene speaks (dialogs speak them on opening)
//     :ActiveArea               the start of an object record, with its class
//     :End                      the end of a record (exactly so: ":end" is a class name)
//     anything else             a line of the open record, if any
//
// Keys are matched at the start of the line, letter case and the blank after the colon
// included. Lines end in "\n" or "\r\n"; text after a zero byte is dropped; a line longer
// than MaxLineLength is read in pieces of that length, each a line of its own.
struct SceneLine {
    enum Kind { Background, Canner, CannerLoop, Sound, Voice, RecordStart, RecordEnd, Other };

    Kind kind = Other;
    // The text after the key; the class for RecordStart; the whole line for Other.
    std::string_view value;
    // 1 for the file's first line; the pieces of a long line share its number.
    int number = 0;
};

constexpr size_t MaxSceneLineLength = 4999;

// What one line (its end removed) is.
SceneLine ClassifySceneLine(std::string_view line);

// Reads the open file to its end, handing every line to `take` in order. `take` may throw;
// the reading stops there.
void ReadSceneLines(std::FILE* file, const std::function<void(const SceneLine&)>& take);
