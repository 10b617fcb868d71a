// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "support/built_game.h"
#include "base/ascii_name.h"
#include "base/exception.h"
#include "flow/dialog_screen.h"
#include "flow/hub_screen.h"
#include "games/autoplay.h"
#include "platform/audio_out.h"
#include "platform/virtual_keys.h"
#include "scene/scene_areas.h"
#include "shell/frame_loop.h"

// The monkeys: every screen of the game mashed the way a small child mashes it. The mouse jumps
// and drags (out of the window too, as a drag may), both buttons go down and up and stay held,
// Pause, F1, the arrows, digits, letters and the Ctrl keys come at random, dialogs are answered at random, and
// Escape comes only near the end. Sound and music run as in the game: the sound device is pulled
// as time passes and the music player makes its passes, so sounds end and canners finish.
// Under the sanitizers nothing may crash, leak or report.
//
// Every run is replayable: a failure prints its seed, MONKEY_SEED=<seed> replays it, and
// MONKEY_TICKS=<n> sets the ticks a screen is mashed for (tests/soak/monkey.sh runs them long).

inline int EnvironmentNumber(const char* name, int fallback)
{
    const char* text = std::getenv(name);
    return text && *text ? std::atoi(text) : fallback;
}

// The seed of a run: MONKEY_SEED when given, else the case's own.
inline unsigned MonkeySeed(unsigned fallback) { return static_cast<unsigned>(EnvironmentNumber("MONKEY_SEED", static_cast<int>(fallback))); }

inline unsigned SeedOfName(const std::string& name)
{
    unsigned seed = 17;
    for (char c : name) seed = seed * 31 + static_cast<unsigned char>(c);
    return seed % 100000;
}

// The clickable areas of a scene of the built data folder.
inline std::vector<std::unique_ptr<ActiveArea>> DataSceneAreas(const std::string& scene)
{
    return ReadSceneAreas((BuiltGameDir() / "data_demo" / "ascreen" / (scene + ".as")).string());
}

// The scenes of the built data folder that have an area handled by one of `procs`, by name. The
// hub's scenes are those of "AdvProc" and "CannerProc", the dialogs those of "DialogScreenHandler":
// a scene added to the data is mashed without a word here.
inline std::vector<std::string> DataScenesHandledBy(std::initializer_list<const char*> procs)
{
    std::set<std::string> names;
    const std::filesystem::path folder = BuiltGameDir() / "data_demo" / "ascreen";
    std::error_code error;
    for (const auto& file : std::filesystem::directory_iterator(folder, error)) {
        if (file.path().extension() != ".as") continue;
        for (const auto& area : ReadSceneAreas(file.path().string())) {
            bool handled = false;
            for (const char* proc : procs) handled = handled || SameNameIgnoringCase(area->ProcName(), proc);
            if (handled) {
                names.insert(file.path().stem().string());
                break;
            }
        }
    }
    return { names.begin(), names.end() };
}

// A test name made of a scene name ("common-nextlevel" -> "common_nextlevel").
inline std::string CaseNameOf(std::string name)
{
    for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    }
    return name;
}

class Monkey : public GameWithSoundTest {
protected:
    static constexpr int Width = 640, Height = 480;

    // One frame of mashing.
    void Mash(std::mt19937& random)
    {
        HeadlessWindow& window = TestWindow();
        const int what = static_cast<int>(random() % 100);
        int x = static_cast<int>(random() % Width), y = static_cast<int>(random() % Height);
        // A drag may leave the window, and the window still reports where the pointer went.
        if ((left || right) && random() % 10 == 0) {
            x = static_cast<int>(random() % (Width + 200)) - 100;
            y = static_cast<int>(random() % (Height + 200)) - 100;
        }
        if (what < 35) {
            window.QueueMouseMove(x, y);
        } else if (what < 55) {
            left = !left;
            window.QueueButton(WindowEvent::Button::Left, left, x, y);
        } else if (what < 65) {
            right = !right;
            window.QueueButton(WindowEvent::Button::Right, right, x, y);
        } else if (what < 68) {
            const int keys[] = { vk::Pause, vk::F1, vk::Space, vk::Left, vk::Right, vk::Up, vk::Down, vk::Return };
            const int key = keys[random() % std::size(keys)];
            window.QueueKey(key, true);
            window.QueueKey(key, false);
        } else if (what < 69) {
            // The display and counter toggles, the edit overlay, and the hub's way out and end.
            const char letter = "AFEQXC"[random() % 6];
            window.QueueKey(vk::LeftControl, true);
            window.QueueKey(vk::Letter(letter), true);
            window.QueueKey(vk::Letter(letter), false);
            window.QueueKey(vk::LeftControl, false);
        } else if (what < 75) {
            const int key = random() % 2 ? vk::Digit(static_cast<int>(random() % 10)) : vk::Letter('A' + static_cast<char>(random() % 26));
            window.QueueKey(key, true);
            window.QueueKey(key, false);
        }
    }

    // A dialog gets one of its areas clicked, or a click anywhere.
    void AnswerAtRandom(DialogScreen& dialog, std::mt19937& random)
    {
        const ActiveScreen& scene = dialog.Scene();
        const int count = scene.ObjectCount();
        int x = static_cast<int>(random() % Width), y = static_cast<int>(random() % Height);
        if (count > 0 && random() % 4 != 0) {
            if (const auto* area = dynamic_cast<const ActiveArea*>(scene.Object(static_cast<int>(random() % count)))) {
                x = area->CentreX();
                y = area->CentreY();
            }
        }
        left = false;
        TestWindow().QueueMouseMove(x, y);
        TestWindow().QueueButton(WindowEvent::Button::Left, true, x, y);
        TestWindow().QueueButton(WindowEvent::Button::Left, false, x, y);
    }

    void PressEscape()
    {
        TestWindow().QueueKey(vk::Escape, true);
        TestWindow().QueueKey(vk::Escape, false);
    }

    void ClickAnywhere(std::mt19937& random)
    {
        const int x = static_cast<int>(random() % Width), y = static_cast<int>(random() % Height);
        left = false;
        TestWindow().QueueButton(WindowEvent::Button::Left, true, x, y);
        TestWindow().QueueButton(WindowEvent::Button::Left, false, x, y);
    }

    // A random 1 to 3 ticks pass before the next frame: the clock moves, the sound device takes
    // what was mixed for that time and the music thread makes its pass.
    int PassTime(std::mt19937& random)
    {
        const int ahead = 1 + static_cast<int>(random() % 3);
        Clock().AdvanceTicks(ahead);
        if (platform.audio) {
            platform.audio->Pull(static_cast<size_t>(AudioOut::SampleRate / 30 * ahead));
            platform.audio->captured.clear();
        }
        if (MusicPlayer* player = CurrentMusicPlayer()) player->Pass();
        return ahead;
    }

    // For the soak's log: what ran, with which seed, for how long.
    static void Report(const std::string& what, unsigned seed, long long ticks)
    {
        std::printf("monkey: %s seed %u: %lld ticks\n", what.c_str(), seed, ticks);
        std::fflush(stdout);
    }

    bool left = false, right = false;
};

// One run of the hub started afresh, played by the window's script, which moves `ticksRun`.
// False, with the failure said, when the game stopped with an error, did not come to an end
// (`what` names the place played, `onTop` what showed last), or ended before a tick ran.
inline bool PlayOneHubRun(const long long& ticksRun, int run, const char* what, const std::string& onTop)
{
    const long long before = ticksRun;
    try {
        FrameLoop(std::make_unique<HubScreen>(), true);
    } catch (const Exception& error) {
        ADD_FAILURE() << "the game stopped with: " << error.Text();
        return false;
    } catch (const ExceptionQuit&) {
        ADD_FAILURE() << what << " did not come to an end after " << ticksRun << " ticks, in run " << run << ", on " << onTop;
        return false;
    }
    if (ticksRun == before) {
        ADD_FAILURE() << "the hub ended before a tick ran, in run " << run;
        return false;
    }
    return true;
}
