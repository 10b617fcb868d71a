// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "games/train/switches.h"

#include <cstdio>

#include "resources/entry_values.h"
#include "graphics/display.h"
#include "resources/parser.h"
#include "resources/resource_path.h"
#include "base/exception.h"

namespace train {

namespace {

// Switches and cargo lie on the screen or near it; one far off it could never be clicked or
// reached, and the sums that place and click it would run past the int's ends.
void CheckNearScreen(const int* centre, const char* what, const std::string& path)
{
    // The accepted range reaches one whole screen beyond each edge. With a width of 800, x may run
    // from -800 to 1599; -801 and 1600 are refused.
    if (centre[0] < -Display::Width || centre[0] >= 2 * Display::Width || centre[1] < -Display::Height || centre[1] >= 2 * Display::Height) {
        throw Exception("Bad switch description - %s at %d %d is far off the screen: %s", what, centre[0], centre[1], path.c_str());
    }
}

// Values are stored in the order the file gives them; the caller's array must have room for count
// of them.
void ReadInts(Parser& parser, int* values, int count)
{
    for (int i = 0; i < count; ++i) values[i] = ReadIntValue(parser);
}

// A missing group leaves its fields at 0. A redirection without "to" therefore has toArea 0 and
// turns the locomotive back. If a group is repeated, the later one overwrites the earlier.
void ReadRedirection(Parser& parser, Redirection& redirection)
{
    while (parser.OpenBranch()) {
        int values[3];
        if (parser.TokenIs("from")) {
            ReadInts(parser, values, 3);
            redirection.fromArea = values[0];
            redirection.fromPreviousPoint = values[1];
            redirection.fromPoint = values[2];
        } else if (parser.TokenIs("to")) {
            ReadInts(parser, values, 3);
            redirection.toArea = values[0];
            redirection.toPoint = values[1];
            redirection.toHeadingPoint = values[2];
        }
        // The branch is closed whether or not its name was known, so each OpenBranch that succeeds
        // has its matching close.
        parser.CloseBranch();
    }
}

void ReadMode(Parser& parser, SwitchMode& mode, const std::string& path)
{
    const std::string name = ReadStringValue(parser);
    mode.picture = name;
    std::string lower = name;
    // Only the copy is lowered, and only A to Z, so "None" and "NONE" also mean no picture while a
    // real picture name keeps its spelling.
    for (char& c : lower) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    if (lower == "none") mode.picture.clear();
    while (parser.OpenBranch()) {
        if (parser.TokenIs("redir")) {
            // The count is tested before the new entry is added: the tenth redirection is accepted
            // and the eleventh throws.
            if (mode.redirections.size() >= MaxRedirections) {
                throw Exception("Bad switch description - more than %d redirections in a mode: %s", MaxRedirections, path.c_str());
            }
            // The entry is filled in place through the reference emplace_back returns; nothing may
            // be added to the vector until the read is done, as growth would move the entry.
            ReadRedirection(parser, mode.redirections.emplace_back());
        }
        parser.CloseBranch();
    }
}

void ReadSwitch(Parser& parser, TrainSwitch& trainSwitch, const std::string& path)
{
    int centre[2];
    ReadInts(parser, centre, 2);
    CheckNearScreen(centre, "a switch", path);
    // A centre of 300 200 gives the corner 275 175, which both the drawing and the click test use.
    trainSwitch.x = centre[0] - SwitchCentreOffset;
    trainSwitch.y = centre[1] - SwitchCentreOffset;
    while (parser.OpenBranch()) {
        if (parser.TokenIs("mode")) {
            if (trainSwitch.modes.size() >= MaxModes) {
                throw Exception("Bad switch description - more than %d modes in a switch: %s", MaxModes, path.c_str());
            }
            ReadMode(parser, trainSwitch.modes.emplace_back(), path);
        }
        parser.CloseBranch();
    }
    // Turning a switch steps through its modes; without one there is nothing to step.
    if (trainSwitch.modes.empty()) throw Exception("Bad switch description - a switch without modes: %s", path.c_str());
}

} // namespace

// Switches and cargo keep their file order, and their positions in the vectors are the numbers
// later passed to OnSwitch and OnCargo. The path serves only the error messages.
TrainLevel ReadTrainLevel(Parser& parser, const std::string& path)
{
    TrainLevel level;
    while (parser.OpenBranch()) {
        if (parser.TokenIs("switch")) {
            ReadSwitch(parser, level.switches.emplace_back(), path);
        } else if (parser.TokenIs("cargo")) {
            if (level.cargo.size() >= MaxCargo) {
                throw Exception("Bad switch description - more than %d cargo: %s", MaxCargo, path.c_str());
            }
            int centre[2];
            ReadInts(parser, centre, 2);
            CheckNearScreen(centre, "cargo", path);
            // Unlike a switch, cargo keeps its centre: the pick-up distance is measured from it
            // and the picture is drawn centred on it.
            level.cargo.push_back(CargoSlot{ true, centre[0], centre[1] });
        }
        parser.CloseBranch();
    }
    return level;
}

// The number is padded to two digits, so level 3 is "bitmaps\train\level03".
const LevelFiles TrainLevels(ResourceKind::TextScript, "bitmaps\\train\\level%02d", "Cannot Load Switches File: %s");

std::string TrainLevelPath(int level) { return TrainLevels.Path(level); }

bool TrainLevelExists(int level) { return TrainLevels.Exists(level); }

TrainLevel LoadTrainLevel(int level)
{
    Parser parser;
    TrainLevels.Open(level, parser);
    return ReadTrainLevel(parser, TrainLevelPath(level));
}

} // namespace train
