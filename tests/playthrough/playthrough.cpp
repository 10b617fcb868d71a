// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The whole game played through by bots, as a child would play it from a first start: the
// real program (start-up, logos, the hub, every screen) on the desktop platform, with a real
// SDL window and sound device, started in the current folder (which holds "data_demo" and a
// "config.cfg") with the per-user settings wherever $XDG_CONFIG_HOME points.
//
// The only things not real are the hands and the clock. The window is the desktop one, wrapped
// so that its own input is dropped and the bots' mouse moves, clicks and keys arrive instead,
// as if from SDL; the game clock moves only when the bots say, by whole ticks, so that the run
// is the same every time and takes minutes, not the hours a child would need.
//
// The bots walk from the house to every workplace by clicking the scenes' doors, play each of
// the sixteen minigames from its poster (the winning bots of the unit tests play the twelve
// games that award a map piece, up to their last level), pick up the four hidden map pieces,
// and watch the closing story that the sixteenth piece brings. After every change of the map
// pieces in memory the settings file on disk must hold the same bits; after the story it must
// hold 0. The game is left through the good-night scene. Anything else fails the run: a
// message box, a game without its award, a stuck bot, an exit status other than 0.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <queue>
#include <set>
#include <sstream>
#include <string>
#include <typeinfo>
#include <vector>

#include "app/program.h"
#include "flow/dialog_screen.h"
#include "flow/hub_screen.h"
#include "flow/logo_screen.h"
#include "flow/movie_screen.h"
#include "flow/outro_screen.h"
#include "games/alchemist/alchemist_bot.h"
#include "games/bot_hands.h"
#include "games/comets/comets_bot.h"
#include "games/computer/computer_bot.h"
#include "games/cook/cook_bot.h"
#include "games/domino/domino_bot.h"
#include "games/fireman/fireman_bot.h"
#include "games/hats/hats_bot.h"
#include "games/instruments/instruments_screen.h"
#include "games/jigsaw/jigsaw_bot.h"
#include "games/mower/mower_bot.h"
#include "games/painter/painter_screen.h"
#include "games/pipe/pipe_bot.h"
#include "games/sky/sky_bot.h"
#include "games/train/train_bot.h"
#include "games/twins/twins_bot.h"
#include "games/xylophone/melody.h"
#include "games/xylophone/xylophone_screen.h"
#include "platform/desktop.h"
#include "platform/ffmpeg/ffmpeg_video_plugin.h"
#include "platform/headless/headless_platform.h"
#include "platform/virtual_keys.h"
#include "scene/scene_areas.h"
#include "shell/frame_loop.h"
#include "shell/game_timer.h"
#include "shell/settings.h"
#include "shell/settings_store.h"
#include "support/built_game.h"

namespace fs = std::filesystem;

namespace {

int failures = 0;

void Fail(const std::string& text)
{
    ++failures;
    std::printf("FAIL: %s\n", text.c_str());
    std::fflush(stdout);
}

void Say(const std::string& text)
{
    std::printf("%s\n", text.c_str());
    std::fflush(stdout);
}

std::string Hex(uint32_t bits)
{
    char text[16];
    std::snprintf(text, sizeof text, "0x%04x", bits);
    return text;
}

uint32_t BitsInMemory()
{
    uint32_t bits = 0;
    for (int i = 0; i < Settings::MapPieceCount; ++i) {
        if (settings.mapPieces[i]) bits |= 1u << i;
    }
    return bits;
}

// "mapPieces" as the settings file on disk holds it now; nothing when the file or the line is
// missing.
std::optional<uint32_t> BitsOnDisk()
{
    SettingsStore store(SettingsStore::UserFile());
    std::ifstream probe(SettingsStore::UserFile());
    if (!probe) return std::nullopt;
    if (store.Open() != SettingsStore::OpenResult::Existing) return std::nullopt;
    return store.Read(setting::MapPieces);
}

std::string DiskText(std::optional<uint32_t> bits) { return bits ? Hex(*bits) : std::string("(none)"); }

// The desktop window with the bots' hands on it: the window's own input is dropped (a pointer
// resting on the virtual display must not click anything), a request to close it still ends
// the game, and once a frame, when the frame loop has taken every pending event, the script
// runs and queues the next frame's input.
// What the window counted, kept by the platform beyond the window's end.
struct WindowCounts {
    long long frames = 0;
    long long presents = 0;
};

class HandsOnWindow : public Window {
public:
    HandsOnWindow(std::unique_ptr<Window> real, WindowCounts& counts) : real(std::move(real)), counts(counts) {}

    bool PollEvent(WindowEvent& event) override
    {
        WindowEvent own;
        while (real->PollEvent(own)) {
            if (own.kind == WindowEvent::Kind::Quit) {
                event = own;
                return true;
            }
        }
        if (events.empty() && !scriptRanThisFrame) {
            scriptRanThisFrame = true;
            ++counts.frames;
            if (script) script(static_cast<int>(counts.frames));
        }
        if (!events.empty()) {
            event = events.front();
            events.pop_front();
            return true;
        }
        scriptRanThisFrame = false;
        return false;
    }
    // The clock moves only with the bots, so waiting for it would wait for ever.
    void WaitForEvent(int /*timeoutMs*/) override {}
    bool Present(const uint16_t* pixels, int width, int height, int pitchPixels) override
    {
        ++counts.presents;
        return real->Present(pixels, width, height, pitchPixels);
    }
    bool RestoreSurfaces() override { return real->RestoreSurfaces(); }
    PixelMasks Masks() const override { return real->Masks(); }
    void Hide() override { real->Hide(); }

    void Queue(const WindowEvent& event) { events.push_back(event); }

    std::function<void(int frame)> script;

private:
    std::unique_ptr<Window> real;
    WindowCounts& counts;
    std::deque<WindowEvent> events;
    bool scriptRanThisFrame = false;
};

// The desktop platform with the bots' clock and hands; a message box is written down and
// printed instead of waiting for a click nobody makes.
class PlaythroughPlatform : public Platform {
public:
    Clock& GetClock() override { return clock; }
    std::unique_ptr<Window> OpenWindow(const WindowOptions& options) override
    {
        std::unique_ptr<Window> real = desktop->OpenWindow(options);
        if (!real) return nullptr;
        auto wrapped = std::make_unique<HandsOnWindow>(std::move(real), counts);
        window = wrapped.get();
        if (onWindow) onWindow(*window);
        return wrapped;
    }
    void ShowMessageBox(const char* title, const char* text) override
    {
        messages.push_back(std::string(title) + ": " + text);
        std::fprintf(stderr, "%s: %s\n", title, text);
    }
    std::unique_ptr<AudioOut> OpenAudio() override { return desktop->OpenAudio(); }
    std::unique_ptr<Mp3Decoder> CreateMp3Decoder() override { return desktop->CreateMp3Decoder(); }
    void StartVideoLibrary() override { desktop->StartVideoLibrary(); }
    void EndVideoLibrary() override { desktop->EndVideoLibrary(); }
    std::unique_ptr<VideoDecoder> OpenVideo(const std::string& path, VideoOpenError& error) override
    {
        return desktop->OpenVideo(path, error);
    }

    ManualClock clock;
    WindowCounts counts;
    HandsOnWindow* window = nullptr;
    std::function<void(HandsOnWindow&)> onWindow;
    std::vector<std::string> messages;

private:
    // The video library of this build, beside its main rather than beside this program.
    std::unique_ptr<Platform> desktop = CreateDesktopPlatform((BuiltGameDir() / VideoPluginFileName).string());
};

class WindowHands : public BotHands {
public:
    void QueueMouseMove(int x, int y) override
    {
        WindowEvent event;
        event.kind = WindowEvent::Kind::MouseMove;
        event.x = x, event.y = y;
        window->Queue(event);
    }
    void QueueButton(WindowEvent::Button button, bool down, int x, int y) override
    {
        WindowEvent event;
        event.kind = down ? WindowEvent::Kind::ButtonDown : WindowEvent::Kind::ButtonUp;
        event.button = button;
        event.x = x, event.y = y;
        window->Queue(event);
    }
    void QueueKey(int key, bool down) override
    {
        WindowEvent event;
        event.kind = down ? WindowEvent::Kind::KeyDown : WindowEvent::Kind::KeyUp;
        event.key = key;
        window->Queue(event);
    }
    void QueueQuit() { window->Queue(WindowEvent { WindowEvent::Kind::Quit }); }

    HandsOnWindow* window = nullptr;
};

// A bot for one minigame screen type: how it plays a frame, and what it saw, for the report.
class GameBot {
public:
    virtual ~GameBot() = default;
    // Plays a frame when `screen` is this bot's game: the ticks the clock moves on; -1 otherwise.
    virtual int Frame(Screen& screen, BotHands& hands) = 0;
    virtual std::string Summary() const { return {}; }
    // Whether the game was played as the bot meant to (apart from the award, checked apart).
    virtual bool Done() const { return true; }
};

template <typename GameScreen, typename Bot>
class TypedBot : public GameBot {
public:
    explicit TypedBot(std::function<std::string(const Bot&)> summary = {}, std::function<bool(const Bot&)> done = {})
        : summary(std::move(summary)), done(std::move(done))
    {
    }
    int Frame(Screen& screen, BotHands& hands) override
    {
        auto* game = dynamic_cast<GameScreen*>(&screen);
        return game ? bot.Frame(*game, hands) : -1;
    }
    std::string Summary() const override { return summary ? summary(bot) : std::string(); }
    bool Done() const override { return done ? done(bot) : true; }

    Bot bot;

private:
    std::function<std::string(const Bot&)> summary;
    std::function<bool(const Bot&)> done;
};

// The four games without an award are played a little and left with Escape, as a child does.

// Names every instrument, asks a question and answers it, then leaves.
class InstrumentsBot {
public:
    int Frame(InstrumentsScreen& screen, BotHands& hands)
    {
        const instruments::InstrumentsGame& game = screen.Game();
        hands.stuckNote = "instruments step " + std::to_string(step);
        if (game.Playing() || step == Left) return 1;
        int x = 0, y = 0;
        if (step < instruments::InstrumentCount) {
            if (BotHands::AreaCentre(screen.Scene(), "InsCannerProc", std::to_string(step + 1), x, y)) hands.Click(x, y);
            ++step;
        } else if (step == Asking) {
            if (screen.Scene().IsCannerPlaying()) return 1;
            if (BotHands::AreaCentre(screen.Scene(), "GameAreaProc", "quiz", x, y)) hands.Click(x, y);
            ++step;
        } else if (step == Answering) {
            if (!game.quiz) return 1;
            if (BotHands::AreaCentre(screen.Scene(), "InsCannerProc", std::to_string(game.asked + 1), x, y)) hands.Click(x, y);
            ++step;
        } else if (step == Leaving) {
            answered = !game.quiz;
            hands.QueueKey(vk::Escape, true);
            step = Left;
        }
        return 1;
    }

    static constexpr int Asking = instruments::InstrumentCount, Answering = Asking + 1, Leaving = Answering + 1, Left = Leaving + 1;
    int step = 0;
    bool answered = false;
};

// Picks the first song card, watches the hand show it, strikes every note of it, then leaves.
class XylophoneBot {
public:
    int Frame(XylophoneScreen& screen, BotHands& hands)
    {
        const xylophone::XylophoneGame& game = screen.Game();
        hands.stuckNote = "xylophone, " + std::to_string(struck) + " notes struck";
        if (left) return 1;
        int x = 0, y = 0;
        if (song.empty()) {
            for (int i = 0; i < screen.Scene().ObjectCount(); ++i) {
                const SceneObject& object = *screen.Scene().Object(i);
                if (object.ProcName() == "MusicProc" && object.Param() != "NONE") {
                    song = object.Param();
                    break;
                }
            }
            if (song.empty()) return 1;
            for (int entry : xylophone::LoadMelody(song)) notes += !xylophone::IsPause(entry);
            if (BotHands::AreaCentre(screen.Scene(), "MusicProc", song, x, y)) hands.Click(x, y);
            return 1;
        }
        if (game.mode != xylophone::Mode::Practice || game.targetNote < 0) return 1;
        if (struck >= notes) {
            hands.QueueKey(vk::Escape, true);
            left = true;
            return 1;
        }
        if (BotHands::AreaCentre(screen.Scene(), "CymbalAreaProc", std::to_string(game.targetNote + 1), x, y)) {
            hands.Click(x, y);
            ++struck;
        }
        return 1;
    }

    std::string song;
    int notes = 0, struck = 0;
    bool left = false;
};

// Fills the clean sheet, saves the picture and leaves.
class PainterBot {
public:
    int Frame(PainterScreen& screen, BotHands& hands)
    {
        hands.stuckNote = "painter step " + std::to_string(step);
        int x = 0, y = 0;
        switch (step) {
        case 0:
            if (!screen.Armed()) return 1;
            if (BotHands::AreaCentre(screen.Scene(), "FillAreaProc", "", x, y)) hands.Click(x, y);
            break;
        case 1:
            hands.Click(300, 200);
            break;
        case 2:
            if (BotHands::AreaCentre(screen.Scene(), "SaveAreaProc", "", x, y)) hands.Click(x, y);
            break;
        case 3:
            if (screen.Saves() == 0) return 1;
            saved = screen.LastSaveWorked();
            error = screen.LastSaveError();
            hands.QueueKey(vk::Escape, true);
            break;
        default:
            return 1;
        }
        ++step;
        return 1;
    }

    int step = 0;
    bool saved = false;
    std::string error;
};

struct GameEntry {
    char key;
    const char* name;
    // The map piece the game awards, or -1.
    int piece;
    // The scene whose poster starts it.
    const char* scene;
    std::function<std::unique_ptr<GameBot>()> makeBot;
};

template <typename GameScreen, typename Bot>
std::function<std::unique_ptr<GameBot>()> Make(std::function<std::string(const Bot&)> summary,
                                               std::function<bool(const Bot&)> done = {})
{
    return [summary, done] { return std::make_unique<TypedBot<GameScreen, Bot>>(summary, done); };
}

std::string Levels(int seen) { return std::to_string(seen) + " levels"; }

// The games in the order of the walk: from the book the workplaces one after the other, then
// through the crossroads to the observatory, the railway and the garden.
std::vector<GameEntry> Games()
{
    return {
        { '0', "alchemist", AlchemistScreen::MapPiece, "a_alchemist2",
          Make<AlchemistScreen, alchemist_bot::Bot>([](const auto& b) { return Levels(b.levelsSeen); }) },
        { '3', "cook", CookScreen::MapPiece, "a_cook2", Make<CookScreen, cook_bot::Bot>([](const auto& b) { return Levels(b.levelsSeen); }) },
        { '4', "domino", DominoScreen::MapPiece, "a_engineer2",
          Make<DominoScreen, domino_bot::Bot>([](const auto& b) { return Levels(b.levelsSeen); }) },
        { '5', "fireman", FiremanScreen::MapPiece, "a_fireman2",
          Make<FiremanScreen, fireman_bot::Bot>([](const auto& b) { return "levels" + b.levels; }) },
        { '7', "hats", -1, "a_magician2",
          Make<HatsScreen, hats_bot::Bot>(
              [](const auto& b) { return "highest turn " + std::to_string(b.highestTurn) + ", lost, played again, left"; },
              [](const auto& b) { return b.stage == hats_bot::Bot::Stage::Left; }) },
        { '8', "twins", TwinsScreen::MapPiece, "a_magician2", Make<TwinsScreen, twins_bot::Bot>([](const auto& b) { return Levels(b.levelsSeen); }) },
        { '9', "instruments", -1, "a_musician2",
          Make<InstrumentsScreen, InstrumentsBot>([](const auto& b) { return std::string("named all, quiz ") + (b.answered ? "answered" : "NOT answered"); },
                                                  [](const auto& b) { return b.answered; }) },
        { 'A', "xylophone", -1, "a_musician2",
          Make<XylophoneScreen, XylophoneBot>([](const auto& b) { return "song " + b.song + ", " + std::to_string(b.struck) + " notes struck"; },
                                              [](const auto& b) { return b.left && b.struck > 0; }) },
        { 'B', "painter", -1, "a_painter2",
          Make<PainterScreen, PainterBot>([](const auto& b) { return b.saved ? std::string("picture saved") : "NOT saved: " + b.error; },
                                          [](const auto& b) { return b.saved; }) },
        { 'C', "jigsaw", JigsawScreen::MapPiece, "a_painter2", Make<JigsawScreen, jigsaw_bot::Bot>([](const auto& b) { return Levels(b.levelsSeen); }) },
        { 'D', "pipe", PipeScreen::MapPiece, "a_plumber2", Make<PipeScreen, pipe_bot::Bot>([](const auto& b) { return Levels(b.levelsSeen); }) },
        { 'E', "computer", ComputerScreen::MapPiece, "a_programmer2",
          Make<ComputerScreen, computer_bot::Bot>([](const auto& b) { return Levels(b.levelsSeen) + ", " + std::to_string(b.exercises) + " exercises"; }) },
        { '1', "comets", CometsScreen::MapPiece, "a_astronomer2",
          Make<CometsScreen, comets_bot::Bot>([](const auto& b) { return "levels" + b.levels; }) },
        { '2', "sky", SkyScreen::MapPiece, "a_astronomer2", Make<SkyScreen, sky_bot::Bot>([](const auto& b) { return Levels(b.levelsSeen); }) },
        { 'F', "train", TrainScreen::MapPiece, "a_railroader2", Make<TrainScreen, train_bot::Bot>([](const auto& b) { return Levels(b.levelsSeen); }) },
        { '6', "mower", MowerScreen::MapPiece, "a_gardener2", Make<MowerScreen, mower_bot::Bot>([](const auto& b) { return Levels(b.levelsSeen); }) },
    };
}

// The doors between the hub's scenes, read from the scene files: scene -> scenes it leads to.
std::map<std::string, std::set<std::string>> ReadDoors()
{
    std::map<std::string, std::set<std::string>> doors;
    for (const auto& entry : fs::directory_iterator("data_demo/ascreen")) {
        const std::string stem = entry.path().stem().string();
        if (!stem.starts_with("a_")) continue;
        for (const auto& area : ReadSceneAreas(entry.path().string())) {
            if (SameNameIgnoringCase(area->ProcName(), "AdvProc") && area->Param().starts_with("a_")) doors[stem].insert(area->Param());
        }
    }
    return doors;
}

// One thing the walker does in the hub.
struct Step {
    enum Kind { Go, Play, Find, Leave } kind;
    std::string scene;
    const GameEntry* game = nullptr;
    int piece = -1;
};

class Playthrough {
public:
    Playthrough() : games(Games()), doors(ReadDoors()) { Plan(); }

    // Once a frame: look at the innermost screen, queue the next frame's input, move the clock.
    void Frame(PlaythroughPlatform& platform)
    {
        CheckPieces();
        int ahead = 1;
        Screen* screen = InnermostScreen();
        auto* dialog = dynamic_cast<DialogScreen*>(screen);
        if (dialog && screen != lastScreen) hands.dialogs.push_back(dialog->Scene().Name()), ++dialogsSeen;
        if (screen != lastScreen) framesOnScreen = 0;
        lastScreen = screen;
        ++framesOnScreen;
        ++framesOnStep;
        // Now and then a word on a long step, in the time of the machine (the game's is the bots').
        const auto now = std::chrono::steady_clock::now();
        if (now - lastProgress > std::chrono::seconds(30)) {
            lastProgress = now;
            Say("... " + Describe() + ", " + std::to_string(framesOnStep) + " frames on this step, screen " + ScreenName(screen) + ": " +
                hands.stuckNote);
        }
        if (framesOnStep > MaxFramesOnAStep) {
            Fail("stuck on step " + std::to_string(stepIndex) + " (" + Describe() + "): " + hands.stuckNote);
            hands.QueueQuit();
            framesOnStep = 0;
        }
        if (hands.ReleaseButton()) {
        } else if (!screen || !screen->running) {
            // A screen on its way out takes a last look at the input: nothing more for it.
        } else if (dialog) {
            AnswerDialog(*dialog);
        } else if (dynamic_cast<LogoScreen*>(screen)) {
            ahead = GameTimer::MaxTicksPerFrame;
        } else if (dynamic_cast<MovieScreen*>(screen)) {
            WatchMovie();
        } else if (auto* outro = dynamic_cast<OutroScreen*>(screen)) {
            WatchOutro(*outro);
            ahead = GameTimer::MaxTicksPerFrame;
        } else if (auto* hub = dynamic_cast<HubScreen*>(screen)) {
            Walk(*hub);
        } else if (bot) {
            const int played = bot->Frame(*screen, hands);
            if (played < 0) hands.stuckNote = "an unexpected screen in " + std::string(game ? game->name : "?");
            else gameSeen = true, ahead = played;
        }
        platform.clock.AdvanceTicks(ahead);
        hands.ticks += ahead;
    }

    // The checks at the end, after the program returned `status`.
    int Finish(int status, const PlaythroughPlatform& platform)
    {
        if (status != 0) Fail("the program ended with status " + std::to_string(status));
        for (const std::string& message : platform.messages) Fail("message box: " + message);
        if (stepIndex < steps.size()) Fail("the walk ended early, at step " + std::to_string(stepIndex) + " (" + Describe() + ")");
        if (gamesPlayed != 16) Fail(std::to_string(gamesPlayed) + " of 16 games played");
        if (piecesFound != 4) Fail(std::to_string(piecesFound) + " of 4 hidden pieces found");
        if (!outroEnded) Fail("the closing story was not seen to its end");
        const std::optional<uint32_t> stored = BitsOnDisk();
        Say("end: stored mapPieces=" + DiskText(stored) + " in memory " + Hex(BitsInMemory()) + ", " + std::to_string(hands.ticks) + " ticks, " +
            std::to_string(platform.counts.frames) + " frames, " + std::to_string(platform.counts.presents) + " presented");
        if (stored != 0u) Fail("after the story the settings file holds mapPieces=" + DiskText(stored) + ", not 0");
        return failures == 0 ? 0 : 1;
    }

    WindowHands hands;

private:
    static constexpr long long MaxFramesOnAStep = 200000;
    // Profession movies after the first are clicked away after this many frames.
    static constexpr int MovieFrames = 45;

    void Plan()
    {
        auto go = [&](const char* scene) { steps.push_back({ Step::Go, scene }); };
        auto find = [&](int piece) { steps.push_back({ Step::Find, "", nullptr, piece }); };
        go("a_home");
        find(12);
        std::string at = "a_home";
        // For looking into one game: PLAYTHROUGH_GAMES names the keys of the games to play (the
        // run then cannot pass, as the map stays incomplete).
        const char* only = std::getenv("PLAYTHROUGH_GAMES");
        for (const GameEntry& entry : games) {
            if (only && !std::strchr(only, entry.key)) continue;
            if (entry.scene != at) {
                // Two hidden pieces lie on the way to the observatory.
                if (std::string(entry.scene) == "a_astronomer2") go("a_cross3"), find(14), go("a_astronomer"), find(13);
                go(entry.scene);
                at = entry.scene;
            }
            steps.push_back({ Step::Play, entry.scene, &entry });
        }
        // The last piece brings the story.
        go("a_gardener2");
        find(15);
        steps.push_back({ Step::Leave, "" });
    }

    static std::string ScreenName(Screen* screen)
    {
        if (!screen) return "none";
        if (auto* dialog = dynamic_cast<DialogScreen*>(screen)) return "dialog " + dialog->Scene().Name();
        return typeid(*screen).name();
    }

    std::string Describe() const
    {
        if (stepIndex >= steps.size()) return "done";
        const Step& step = steps[stepIndex];
        switch (step.kind) {
        case Step::Go: return "go to " + step.scene;
        case Step::Play: return std::string("play ") + step.game->name;
        case Step::Find: return "find piece " + std::to_string(step.piece);
        case Step::Leave: return "leave";
        }
        return "";
    }

    void NextStep()
    {
        ++stepIndex;
        framesOnStep = 0;
        hands.stuckNote.clear();
        stepState = 0;
    }

    void AnswerDialog(DialogScreen& dialog)
    {
        const std::string& name = dialog.Scene().Name();
        // The games that ask take the three difficulties in turn.
        if (name == "difficulty" && difficultyDialog != dialogsSeen) {
            difficultyDialog = dialogsSeen;
            difficulty = difficultiesAsked++ % 3 + 1;
        }
        const int answer = name == "difficulty" ? difficulty : 1;
        int x = 0, y = 0;
        if (!BotHands::AreaCentre(dialog.Scene(), "DialogScreenHandler", std::to_string(answer), x, y)) {
            Fail("dialog " + name + " has no area " + std::to_string(answer));
            hands.QueueQuit();
            return;
        }
        hands.Click(x, y);
    }

    void WatchMovie()
    {
        if (framesOnScreen == 1) {
            ++movies;
            const std::string to = stepIndex < steps.size() ? steps[stepIndex].scene : std::string("?");
            Say("movie " + std::to_string(movies) + ": on the first visit to " + to + (movies == 1 ? ", watched to its end" : ", clicked away"));
        }
        // The first movie plays to its end; the others are clicked away, as children do.
        if (movies > 1 && framesOnScreen == MovieFrames) hands.Click(320, 240);
    }

    void WatchOutro(const OutroScreen& outro)
    {
        if (!outroStarted) {
            outroStarted = true;
            const std::optional<uint32_t> stored = BitsOnDisk();
            Say("outro: the closing story begins; stored mapPieces=" + DiskText(stored) + ", in memory " + Hex(BitsInMemory()));
            if (stored != 0u) Fail("the story began with mapPieces=" + DiskText(stored) + " on disk, not 0");
            // The sixteenth piece and the reset come in one tick of the hub: what the bots see is
            // fifteen pieces before and none after, the story between.
            if (stepIndex < steps.size() && steps[stepIndex].kind == Step::Find && awarded.size() == 15) {
                awarded.insert(steps[stepIndex].piece);
                Say("award: piece " + std::to_string(steps[stepIndex].piece) + " found in " + currentScene + " (16 of 16), and the map is whole");
            } else {
                Fail("the story began with " + std::to_string(awarded.size()) + " pieces awarded");
            }
            if (BitsInMemory() != 0) Fail("the story began with map pieces set in memory");
        }
        if (outro.StoryIndex() != lastStory) {
            lastStory = outro.StoryIndex();
            storyPictures.push_back(lastStory);
        }
    }

    // Sees each change of the map pieces in memory and checks the settings file against it.
    void CheckPieces()
    {
        const uint32_t bits = BitsInMemory();
        if (bits == lastBits) return;
        const uint32_t added = bits & ~lastBits;
        lastBits = bits;
        const std::optional<uint32_t> stored = BitsOnDisk();
        if (added != 0) {
            for (int i = 0; i < Settings::MapPieceCount; ++i) {
                if (!(added & (1u << i))) continue;
                awarded.insert(i);
                std::string by = game ? std::string("by ") + game->name : "found in " + (currentScene.empty() ? "?" : currentScene);
                Say("award: piece " + std::to_string(i) + " " + by + "; stored mapPieces=" + DiskText(stored) + " (" +
                    std::to_string(awarded.size()) + " of 16)");
            }
        }
        if (stored != bits) Fail("map pieces in memory " + Hex(bits) + " but the settings file holds " + DiskText(stored));
    }

    // The next door on the shortest way from `from` to `to`; empty when there is none.
    std::string NextDoor(const std::string& from, const std::string& to) const
    {
        std::map<std::string, std::string> cameFrom;
        std::queue<std::string> open;
        open.push(from);
        cameFrom[from] = "";
        while (!open.empty()) {
            const std::string scene = open.front();
            open.pop();
            if (scene == to) break;
            auto found = doors.find(scene);
            if (found == doors.end()) continue;
            for (const std::string& next : found->second) {
                if (cameFrom.emplace(next, scene).second) open.push(next);
            }
        }
        if (!cameFrom.count(to)) return {};
        std::string hop = to;
        while (cameFrom[hop] != from) hop = cameFrom[hop];
        return hop;
    }

    void ClickArea(HubScreen& hub, const char* proc, const std::string& param)
    {
        int x = 0, y = 0;
        if (!BotHands::AreaCentre(*hub.Scene(), proc, param, x, y)) {
            Fail("the scene " + hub.Scene()->Name() + " has no area " + param);
            hands.QueueQuit();
            return;
        }
        hands.Click(x, y);
    }

    void Walk(HubScreen& hub)
    {
        // Between scenes, or with a click not yet carried out, the hub is busy.
        if (!hub.Scene() || !hub.Command().empty()) return;
        currentScene = hub.Scene()->Name();
        if (scenesSeen.insert(currentScene).second) Say("scene: " + currentScene);
        if (stepIndex >= steps.size()) return;
        const Step& step = steps[stepIndex];
        switch (step.kind) {
        case Step::Go:
            if (currentScene == step.scene) {
                NextStep();
                return;
            }
            if (const std::string door = NextDoor(currentScene, step.scene); !door.empty()) {
                ClickArea(hub, "AdvProc", door);
            } else {
                Fail("no way from " + currentScene + " to " + step.scene);
                hands.QueueQuit();
            }
            return;
        case Step::Play:
            PlayStep(hub, *step.game);
            return;
        case Step::Find:
            if (stepState == 0) {
                ClickArea(hub, "AdvProc", "@" + std::to_string(step.piece));
                stepState = 1;
                return;
            }
            ++piecesFound;
            if (!awarded.count(step.piece)) Fail("piece " + std::to_string(step.piece) + " was clicked but not awarded");
            NextStep();
            return;
        case Step::Leave:
            LeaveStep(hub);
            return;
        }
    }

    void PlayStep(HubScreen& hub, const GameEntry& entry)
    {
        if (stepState == 0) {
            game = &entry;
            bot = entry.makeBot();
            gameSeen = false;
            hands.dialogs.clear();
            ClickArea(hub, "AdvProc", std::string("!") + entry.key);
            stepState = 1;
            return;
        }
        // Back in the hub: the game is over. A key the bot pressed to leave it goes up now.
        hands.QueueKey(vk::Escape, false);
        ++gamesPlayed;
        std::string dialogs;
        for (const std::string& name : hands.dialogs) dialogs += (dialogs.empty() ? "" : " ") + name;
        const bool asked = std::find(hands.dialogs.begin(), hands.dialogs.end(), "difficulty") != hands.dialogs.end();
        Say("game " + std::to_string(gamesPlayed) + ": " + entry.name + (asked ? " at difficulty " + std::to_string(difficulty) : "") + ", " +
            bot->Summary() + "; dialogs: " + dialogs);
        if (!gameSeen) Fail(std::string(entry.name) + " never started");
        if (!bot->Done()) Fail(std::string(entry.name) + " was not played through");
        if (entry.piece >= 0) {
            if (!awarded.count(entry.piece)) Fail(std::string(entry.name) + " gave no map piece " + std::to_string(entry.piece));
            if (hands.dialogs.empty() || hands.dialogs.back() != "common-winner") Fail(std::string(entry.name) + " did not end with the winner's dialog");
            if (dialogs.find("common-gameover") != std::string::npos) Fail(std::string("the bot lost a level of ") + entry.name);
        }
        game = nullptr;
        bot.reset();
        NextStep();
    }

    // From wherever the story left the child, Ctrl+Q walks to the good-night scene, whose bed
    // ends the game.
    void LeaveStep(HubScreen& hub)
    {
        switch (stepState) {
        case 0:
            if (!outroEnded && !storyPictures.empty()) {
                outroEnded = true;
                std::string shown;
                for (int picture : storyPictures) shown += " " + std::to_string(picture);
                Say("outro: story pictures" + shown + "; back in " + currentScene + "; stored mapPieces=" + DiskText(BitsOnDisk()));
                if (storyPictures.size() < 2 || storyPictures.back() != OutroScreen::StoryPictures - 1) Fail("the story did not reach its last picture");
                if (currentScene != "a_book") Fail("after the story the hub shows " + currentScene + ", not a_book");
            }
            // The left Control key, as a keyboard reports it (the generic code follows the pair).
            hands.QueueKey(vk::LeftControl, true);
            hands.QueueKey(vk::Letter('Q'), true);
            stepState = 1;
            return;
        case 1:
            hands.QueueKey(vk::Letter('Q'), false);
            hands.QueueKey(vk::LeftControl, false);
            stepState = 2;
            return;
        case 2:
            if (currentScene != "a_exit01") return;
            ClickArea(hub, "AdvProc", "#");
            stepState = 3;
            NextStep();
            return;
        }
    }

    std::vector<GameEntry> games;
    std::map<std::string, std::set<std::string>> doors;
    std::vector<Step> steps;
    size_t stepIndex = 0;
    int stepState = 0;
    long long framesOnStep = 0;
    Screen* lastScreen = nullptr;
    long long framesOnScreen = 0;
    std::string currentScene;
    std::set<std::string> scenesSeen;

    const GameEntry* game = nullptr;
    std::unique_ptr<GameBot> bot;
    bool gameSeen = false;
    int difficulty = 1;
    int difficultiesAsked = 0;
    // Dialogs shown in the whole run, and which of them last asked the difficulty.
    long long dialogsSeen = 0, difficultyDialog = -1;
    int gamesPlayed = 0;

    std::chrono::steady_clock::time_point lastProgress = std::chrono::steady_clock::now();
    uint32_t lastBits = 0;
    std::set<int> awarded;
    int piecesFound = 0;
    int movies = 0;
    bool outroStarted = false, outroEnded = false;
    int lastStory = -1;
    std::vector<int> storyPictures;
};

} // namespace

int main()
{
    if (!fs::is_directory("data_demo")) {
        std::fprintf(stderr, "playthrough: run me in a game folder (with data_demo)\n");
        return 2;
    }
    const fs::path settingsFile = SettingsStore::UserFile();
    if (fs::exists(settingsFile)) {
        std::fprintf(stderr, "playthrough: %s exists; give me a fresh settings folder (XDG_CONFIG_HOME)\n", settingsFile.c_str());
        return 2;
    }
    Say("playthrough: settings in " + settingsFile.string() + ", a manual clock moved by the bots");

    PlaythroughPlatform platform;
    SetCurrentPlatform(&platform);
    Playthrough run;
    platform.onWindow = [&](HandsOnWindow& window) {
        run.hands.window = &window;
        const std::optional<uint32_t> stored = BitsOnDisk();
        Say("start: stored mapPieces=" + DiskText(stored));
        if (stored != 0u) Fail("a first start stores mapPieces=" + DiskText(stored) + ", not 0");
        window.script = [&](int) { run.Frame(platform); };
    };
    const int status = RunProgram();
    SetCurrentPlatform(nullptr);
    const int result = run.Finish(status, platform);
    Say(result == 0 ? "playthrough: passed" : "playthrough: FAILED (" + std::to_string(failures) + " failures)");
    return result;
}
