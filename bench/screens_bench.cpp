// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// One tick + draw of every screen of the game at its busiest, on the built demo data, against
// the copy of one 640x480 5-6-5 frame (the floor no frame can beat): each hub scene with its
// props played, the logo, a dialog, a film, the outro, and each minigame at its hardest
// difficulty while scripted input keeps it moving. Also a hub scene change, from the click's
// command to the first frame of the new scene.
//
// The screens run in the real frame loop on the headless platform with a manual clock: every
// measured iteration is one frame of the loop with exactly one tick due (input taken, the tick,
// the whole frame drawn, copied to the back surface and presented). CPU time is the process's.
// A scene change is measured the same way, from the frame that carries out the command to the
// first frame of the new scene presented.
//
// The data folder comes from ZAN_BENCH_DATA (bench/run.sh passes build/game/data_demo); without
// it the screens are reported as skipped.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

#include "app/startup.h"
#include "base/ascii_name.h"
#include "base/exception.h"
#include "flow/dialog_screen.h"
#include "flow/hub_screen.h"
#include "flow/logo_screen.h"
#include "flow/minigame_table.h"
#include "flow/movie_screen.h"
#include "flow/outro_screen.h"
#include "games/minigames.h"
#include "graphics/display.h"
#include "platform/headless/headless_platform.h"
#include "platform/virtual_keys.h"
#include "scene/active_area.h"
#include "scene/active_screen.h"
#include "shell/frame_loop.h"
#include "shell/input.h"
#include "shell/settings.h"

namespace fs = std::filesystem;

namespace {

// Frames measured per run: five seconds of the game.
constexpr int MeasuredFrames = 150;
// Frames of scripted play before the measurement, so that the screen is in full swing.
constexpr int WarmUpFrames = 120;
constexpr int FrameBytes = Display::Width * Display::Height * 2;

std::string DataFolder()
{
    const char* data = std::getenv("ZAN_BENCH_DATA");
    return data ? data : "";
}

// The engine as the game starts it, on the headless platform, in a scratch folder holding a
// link to the data folder and its own settings home; made once, on the first screen measured.
class BenchGame {
public:
    static BenchGame& Get()
    {
        static BenchGame game;
        return game;
    }

    HeadlessWindow& Window() { return *platform.window; }
    ManualClock& Clock() { return platform.clock; }
    const std::string& Error() const { return error; }

private:
    BenchGame()
    {
        const fs::path data = DataFolder();
        if (data.empty() || !fs::is_directory(data)) {
            error = "no data folder (set ZAN_BENCH_DATA to build/game/data_demo)";
            return;
        }
        char pattern[] = "/tmp/zan-screens-bench-XXXXXX";
        if (!mkdtemp(pattern)) {
            error = "no scratch folder";
            return;
        }
        folder = pattern;
        fs::create_directory_symlink(fs::absolute(data), folder / "data_demo");
        fs::create_directory(folder / "config");
        setenv("XDG_CONFIG_HOME", (folder / "config").c_str(), 1);
        if (chdir(folder.c_str()) != 0) {
            error = "cannot enter the scratch folder";
            return;
        }
        try {
            StartUp();
        } catch (const Exception& failure) {
            error = failure.Text();
            return;
        }
        settings.savepath = (folder / "pictures").string();
        for (int& piece : settings.mapPieces) piece = 0;
        platform.window->maxFrames = INT_MAX;
    }

    ~BenchGame()
    {
        if (error.empty()) ShutDown();
        std::error_code ignored;
        if (!folder.empty()) fs::remove_all(folder, ignored);
    }

    HeadlessPlatform platform;
    fs::path folder;
    std::string error;
};

// A point of each prop's area ("CannerProc") that lies in no area leading elsewhere
// ("AdvProc"), so that setting a prop going never walks out of the scene.
std::vector<std::pair<int, int>> PropPoints(const ActiveScreen& scene)
{
    std::vector<const ActiveArea*> props, ways;
    for (int i = 0; i < scene.ObjectCount(); ++i) {
        const auto* area = dynamic_cast<const ActiveArea*>(scene.Object(i));
        if (area && SameNameIgnoringCase(area->ProcName(), "CannerProc")) props.push_back(area);
        if (area && SameNameIgnoringCase(area->ProcName(), "AdvProc")) ways.push_back(area);
    }
    const auto leadsAway = [&](int x, int y) {
        return std::any_of(ways.begin(), ways.end(), [&](const ActiveArea* way) { return way->Contains(x, y); });
    };
    std::vector<std::pair<int, int>> points;
    for (const ActiveArea* prop : props) {
        if (prop->Contains(prop->CentreX(), prop->CentreY()) && !leadsAway(prop->CentreX(), prop->CentreY())) {
            points.emplace_back(prop->CentreX(), prop->CentreY());
            continue;
        }
        bool found = false;
        for (int y = 0; y < Display::Height && !found; y += 4) {
            for (int x = 0; x < Display::Width && !found; x += 4) {
                if (prop->Contains(x, y) && !leadsAway(x, y)) {
                    points.emplace_back(x, y);
                    found = true;
                }
            }
        }
    }
    return points;
}

void Click(HeadlessWindow& window, int x, int y)
{
    window.QueueMouseMove(x, y);
    window.QueueButton(WindowEvent::Button::Left, true, x, y);
    window.QueueButton(WindowEvent::Button::Left, false, x, y);
}

// A point going round the middle of the screen, one step a frame: the pointer always moves.
void MovePointerRound(HeadlessWindow& window, int frame)
{
    const double angle = frame * 0.11;
    window.QueueMouseMove(320 + static_cast<int>(220 * std::cos(angle)), 240 + static_cast<int>(170 * std::sin(angle)));
}

// A dialog that comes up is answered with its area numbered 1.
bool AnswerDialog(HeadlessWindow& window, Screen* screen)
{
    auto* dialog = dynamic_cast<DialogScreen*>(screen);
    if (!dialog || !dialog->running) return false;
    for (int i = 0; i < dialog->Scene().ObjectCount(); ++i) {
        const auto* area = dynamic_cast<const ActiveArea*>(dialog->Scene().Object(i));
        if (area && SameNameIgnoringCase(area->ProcName(), "DialogScreenHandler") && area->Param() == "1") {
            Click(window, area->CentreX(), area->CentreY());
            return true;
        }
    }
    return false;
}

// What a run does each frame before and while it is measured. `ready` tells when the screen
// is where it should be measured (after at least WarmUpFrames); `input` queues the frame's
// input and may count frames spent off the screen measured.
struct Script {
    std::function<bool(int frame)> ready = [](int frame) { return frame >= WarmUpFrames; };
    std::function<void(int frame, bool measuring)> input = [](int, bool) {};
};

// Runs `screen` in the frame loop, lets `script` bring it to its busy moment, then measures
// one iteration per frame until the state says stop, and quits the loop.
void MeasureScreen(benchmark::State& state, const std::function<std::unique_ptr<Screen>()>& make, const Script& script)
{
    BenchGame& game = BenchGame::Get();
    if (!game.Error().empty()) {
        state.SkipWithError(game.Error().c_str());
        return;
    }
    ResetInput();
    bool measuring = false, done = false;
    int frame = 0, presentsAtIteration = -1;
    HeadlessWindow& window = game.Window();
    window.script = [&](int) {
        ++frame;
        if (!measuring && script.ready(frame)) measuring = true;
        // An iteration ends with a frame presented: a frame in which no tick fell due (the
        // first after the timer was reset) is counted with the next one.
        if (measuring && window.presents != presentsAtIteration) {
            presentsAtIteration = window.presents;
            if (!state.KeepRunning()) {
                done = true;
                window.QueueQuit();
                return;
            }
        }
        script.input(frame, measuring);
        game.Clock().AdvanceTicks(1);
    };
    std::string failure;
    try {
        FrameLoop(make(), true);
        failure = "the screen ended before the measurement did";
    } catch (const ExceptionQuit&) {
        if (!done) failure = "the screen quit before the measurement ended";
    } catch (const Exception& error) {
        failure = error.Text();
    }
    window.script = nullptr;
    ResetInput();
    if (!failure.empty()) state.SkipWithError(failure.c_str());
}

// Makes the hub for MeasureScreen and keeps a handle on it for the script.
std::function<std::unique_ptr<Screen>()> HubMaker(HubScreen*& hub)
{
    return [&hub] {
        auto screen = std::make_unique<HubScreen>();
        hub = screen.get();
        return screen;
    };
}

// ---- the screens ----

void HubSceneOurs(benchmark::State& state, const std::string& sceneName)
{
    HubScreen* hub = nullptr;
    HeadlessWindow& window = BenchGame::Get().Window();
    int arrivedAt = -1;
    Script script;
    script.ready = [&](int frame) { return arrivedAt >= 0 && frame >= arrivedAt + 30; };
    int offScene = 0;
    std::vector<std::pair<int, int>> props;
    const ActiveScreen* propsOf = nullptr;
    script.input = [&](int frame, bool measuring) {
        Screen* top = InnermostScreen();
        if (frame == 1) hub->SetCommand(sceneName);
        // A profession's film on the first visit is clicked away.
        if (dynamic_cast<MovieScreen*>(top)) {
            if (frame % 8 == 0) Click(window, 320, 240);
            return;
        }
        if (top != hub || !hub->Scene() || hub->Scene()->Name() != sceneName) {
            // A prop's area over a door took the hub elsewhere: back to the scene measured.
            if (arrivedAt >= 0) {
                offScene += measuring;
                if (top == hub && hub->Command().empty()) hub->SetCommand(sceneName);
            }
            return;
        }
        if (arrivedAt < 0) arrivedAt = frame;
        // The props are set going one after another, and the pointer goes round over the scene.
        if (propsOf != hub->Scene()) {
            props = PropPoints(*hub->Scene());
            propsOf = hub->Scene();
        }
        const auto& canners = props;
        if (!canners.empty() && !hub->Scene()->IsCannerPlaying()) {
            const auto& [x, y] = canners[static_cast<size_t>(frame) % canners.size()];
            Click(window, x, y);
        } else {
            MovePointerRound(window, frame);
        }
    };
    MeasureScreen(state, HubMaker(hub), script);
    state.counters["frames_off_scene"] = offScene;
}

void LogoOurs(benchmark::State& state)
{
    Script script;
    script.ready = [](int frame) { return frame >= 10; };
    MeasureScreen(state, [] { return std::make_unique<LogoScreen>("_vorpenna"); }, script);
}

void DialogOurs(benchmark::State& state)
{
    Script script;
    script.ready = [](int frame) { return frame >= 10; };
    script.input = [](int frame, bool) { MovePointerRound(BenchGame::Get().Window(), frame); };
    MeasureScreen(state, [] { return std::make_unique<DialogScreen>("difficulty"); }, script);
}

// The film is measured once its picture is revealed and the animation plays.
void FilmOurs(benchmark::State& state)
{
    Script script;
    script.ready = [](int frame) { return frame >= 45; };
    MeasureScreen(state, [] { return std::make_unique<MovieScreen>("mov-alchemist"); }, script);
}

void OutroOurs(benchmark::State& state)
{
    Script script;
    script.ready = [](int frame) { return frame >= 45; };
    MeasureScreen(state, [] { return std::make_unique<OutroScreen>("mov-outro"); }, script);
}

// A small child's hands on mouse and keys, without the keys that pause or leave the game;
// the same every run. Dialogs are answered with their first choice.
void MinigameOurs(benchmark::State& state, const MinigameEntry* entry)
{
    std::mt19937 random(1234 + entry->key);
    bool left = false;
    int offScreen = 0;
    Screen* game = nullptr;
    HeadlessWindow& window = BenchGame::Get().Window();
    Script script;
    script.input = [&](int, bool measuring) {
        Screen* top = InnermostScreen();
        if (top != game) {
            if (measuring) ++offScreen;
            if (random() % 3 == 0) AnswerDialog(window, top);
            return;
        }
        const int what = static_cast<int>(random() % 100);
        const int x = static_cast<int>(random() % 640), y = static_cast<int>(random() % 480);
        if (what < 50) {
            window.QueueMouseMove(x, y);
        } else if (what < 75) {
            left = !left;
            window.QueueButton(WindowEvent::Button::Left, left, x, y);
        } else if (what < 85) {
            const int keys[] = { vk::Space, vk::Left, vk::Right, vk::Up, vk::Down, vk::Return };
            const int key = keys[random() % std::size(keys)];
            window.QueueKey(key, true);
            window.QueueKey(key, false);
        }
    };
    MeasureScreen(
        state,
        [&] {
            auto screen = entry->create(entry->asksDifficulty ? 3 : 0);
            game = screen.get();
            return screen;
        },
        script);
    state.counters["frames_off_game"] = offScreen;
}

// Hub scene changes one after another round every scene; each iteration runs from the command
// to the first frame of the new scene drawn and presented. Every scene is visited once before
// (its first-visit film clicked away).
void SceneChange(benchmark::State& state, std::vector<std::string> scenes)
{
    HubScreen* hub = nullptr;
    HeadlessWindow& window = BenchGame::Get().Window();
    size_t next = 0;
    int changes = 0;
    bool warm = false;
    Script script;
    script.ready = [&](int) { return warm; };
    script.input = [&](int frame, bool measuring) {
        Screen* top = InnermostScreen();
        if (dynamic_cast<MovieScreen*>(top)) {
            if (frame % 8 == 0) Click(window, 320, 240);
            return;
        }
        if (top != hub || !hub->Command().empty() || !hub->Scene()) return;
        const std::string& target = scenes[next % scenes.size()];
        if (hub->Scene()->Name() != target) {
            hub->SetCommand(target);
            return;
        }
        // After one round the next frame starts the measurement, with a change in each.
        if (!measuring && next >= scenes.size()) {
            warm = true;
            return;
        }
        ++next;
        changes += measuring;
        hub->SetCommand(scenes[next % scenes.size()]);
    };
    MeasureScreen(state, HubMaker(hub), script);
    state.counters["changes"] = changes;
}

// The floor: one frame's bytes copied.
void FrameCopy(benchmark::State& state)
{
    std::vector<uint8_t> from(FrameBytes, 0x5a), to(FrameBytes);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), FrameBytes);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
}

void Register(const std::string& name, const std::function<void(benchmark::State&)>& ours)
{
    benchmark::RegisterBenchmark(("screen/" + name + "/ours").c_str(), ours)
        ->Iterations(MeasuredFrames)
        ->MeasureProcessCPUTime()
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(("screen/" + name + "/peer").c_str(), FrameCopy)
        ->MeasureProcessCPUTime()
        ->Unit(benchmark::kMicrosecond);
}

// The hub's scenes are the data folder's scenes named "a_..."; the good-night scene too.
std::vector<std::string> HubScenes()
{
    std::vector<std::string> scenes;
    const fs::path folder = fs::path(DataFolder()) / "ascreen";
    std::error_code error;
    for (const auto& file : fs::directory_iterator(folder, error)) {
        const std::string name = file.path().stem().string();
        if (file.path().extension() == ".as" && name.starts_with("a_")) scenes.push_back(name);
    }
    std::sort(scenes.begin(), scenes.end());
    return scenes;
}

[[maybe_unused]] const bool registered = [] {
    const std::vector<std::string> scenes = HubScenes();
    for (const std::string& scene : scenes) {
        Register("hub_" + scene, [scene](benchmark::State& state) { HubSceneOurs(state, scene); });
    }
    Register("logo", LogoOurs);
    Register("dialog", DialogOurs);
    Register("film", FilmOurs);
    Register("outro", OutroOurs);
    for (const MinigameEntry* entry : RegisteredMinigames()) {
        Register(std::string("game_") + entry->name, [entry](benchmark::State& state) { MinigameOurs(state, entry); });
    }
    // The good-night scene is left out of the round: it is the way out of the game.
    std::vector<std::string> round;
    for (const std::string& scene : scenes) {
        if (scene != "a_exit01") round.push_back(scene);
    }
    if (!round.empty()) {
        benchmark::RegisterBenchmark("hub_scene_change", [round](benchmark::State& state) { SceneChange(state, round); })
            ->Iterations(static_cast<int64_t>(round.size()) * 2)
            ->MeasureProcessCPUTime()
            ->UseRealTime()
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

} // namespace
