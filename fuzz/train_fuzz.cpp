// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Feeds arbitrary text to the train's switches reader, then runs the level it takes on the
// tracks of a demo scene: the locomotive goes round, and the switches are clicked, each click
// turning one to its next mode.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "base/exception.h"
#include "fuzz/fuzz_random.h"
#include "fuzz/game_folder.h"
#include "fuzz/read_script.h"
#include "games/train/switches.h"
#include "games/train/train_game.h"
#include "resources/parser.h"
#include "scene/scene_areas.h"

namespace {

constexpr int Ticks = 1500;
// The switch pictures are this large.
constexpr int SwitchSize = 50;

// The tracks of the demo's last level, which has the most of them.
const char* const Scene =
    "bmpBackground: Train\\bkg05\n"
    "\n"
    ":ActiveArea\n"
    "strName: 1\n"
    "Point: 50,110\n"
    "Point: 120,110\n"
    "Point: 190,110\n"
    "Point: 190,370\n"
    "Point: 120,370\n"
    "Point: 50,370\n"
    "Point: 50,240\n"
    ":End\n"
    ":ActiveArea\n"
    "strName: 2\n"
    "Point: 190,110\n"
    "Point: 190,370\n"
    "Point: 255,370\n"
    "Point: 320,370\n"
    "Point: 320,110\n"
    "Point: 255,110\n"
    ":End\n"
    ":ActiveArea\n"
    "strName: 3\n"
    "Point: 320,110\n"
    "Point: 385,110\n"
    "Point: 450,110\n"
    "Point: 450,370\n"
    "Point: 385,370\n"
    "Point: 320,370\n"
    ":End\n"
    ":ActiveArea\n"
    "strName: 4\n"
    "Point: 450,110\n"
    "Point: 450,370\n"
    "Point: 520,370\n"
    "Point: 590,370\n"
    "Point: 590,240\n"
    "Point: 590,110\n"
    "Point: 520,110\n"
    ":End\n";

std::vector<std::unique_ptr<ActiveArea>> ReadTracks()
{
    static const FuzzGameFolder folder({});
    folder.Write("Train05.as", Scene);
    return ReadSceneAreas((folder.Path() / "Train05.as").string());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::vector<std::unique_ptr<ActiveArea>> areas = ReadTracks();
    train::TrainLevel level;
    if (!ReadScript(data, size, [&](Parser& parser) { level = train::ReadTrainLevel(parser, "fuzz.txt"); })) return 0;
    for (train::TrainSwitch& trainSwitch : level.switches) {
        for (train::SwitchMode& mode : trainSwitch.modes) {
            if (!mode.picture.empty()) mode.width = mode.height = SwitchSize;
        }
    }
    train::TrackSet tracks;
    for (const auto& area : areas) tracks.AddIfTrack(area.get());
    FuzzRandom random(data, size);
    train::TrainGame game;
    train::TrainEvents events;
    try {
        game.Start(level, tracks);
    } catch (const Exception&) {
        return 0;
    }
    for (int tick = 0; tick < Ticks; ++tick) {
        train::TrainInput input;
        const size_t switches = game.level.switches.size();
        if (switches > 0 && random() % 8 == 0) {
            const train::TrainSwitch& clicked = game.level.switches[static_cast<size_t>(random()) % switches];
            input = { clicked.x + SwitchSize / 2, clicked.y + SwitchSize / 2, true };
        } else {
            input = { random() % 640, random() % 480, random() % 30 == 0 };
        }
        if (game.Tick(input, events) == train::TrainOutcome::Won) break;
    }
    return 0;
}
