// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "support/built_game.h"
#include "audio/music_player.h"
#include "audio/sound.h"
#include "base/ascii_name.h"
#include "base/exception.h"
#include "flow/dialog_screen.h"
#include "games/bot_hands.h"
#include "flow/hub_screen.h"
#include "flow/minigame_table.h"
#include "games/minigames.h"
#include "graphics/bitmap_cache.h"
#include "scene/active_area.h"
#include "scene/active_screen.h"
#include "scene/scene_class.h"
#include "shell/frame_loop.h"
#include "shell/game_cursor.h"
#include "shell/input.h"
#include "shell/settings.h"
#include "support/engine_fixture.h"
#include "support/settings_home.h"
#include "support/temp_dir.h"

// A bot's game: the built demo data (linked into a fresh folder, so that nothing is written
// beside it) on the headless platform, started the way a child starts it. The hub opens the
// playroom ("a_games"), the bot clicks the game's poster, answers the information dialog and,
// where the game asks one, the difficulty dialog, then plays. The level dialogs run for real:
// the bot clicks their area numbered 1. Every frame the bot looks at the innermost screen,
// queues mouse moves and clicks on the window, and moves the clock by whole ticks.
class AutoplayTest : public EngineTest, public BotHands {
protected:
    static constexpr const char* Playroom = "a_games";

    void SetUp() override
    {
        EngineTest::SetUp();
        folder.Enter();
        std::filesystem::create_directory_symlink(BuiltGameDir() / "data_demo", folder / "data_demo");
        RegisterGameSceneClasses();
        SetMinigameTable(RegisteredMinigames());
        for (int& piece : settings.mapPieces) piece = 0;
        // A painted picture goes into the test's own folder, never the user's.
        settings.savepath = (folder / "saved pictures").string();
        SetGameCursor("mouse", 0, 0);
        // The scene editor's overlay is one switch for the whole program, and a monkey's keys
        // may have left it on: every game test starts with the picture a player sees.
        ActiveScreen::editOverlay = false;
    }

    void TearDown() override
    {
        TestWindow().script = nullptr;
        ReleaseGameCursor();
        EXPECT_EQ(bitmapCache.Size(), 0u) << "a picture reference was not given back";
        bitmapCache.Clear();
        EngineTest::TearDown();
    }

    void QueueMouseMove(int x, int y) override { TestWindow().QueueMouseMove(x, y); }
    void QueueButton(WindowEvent::Button button, bool down, int x, int y) override { TestWindow().QueueButton(button, down, x, y); }
    void QueueKey(int key, bool down) override { TestWindow().QueueKey(key, down); }

    // Plays game `key` from the playroom at `difficulty` (ignored by games that ask none).
    // `playFrame` is called every frame while the game's screen is the innermost one and
    // answers how many ticks the clock moves on. The run ends when the game is over and the
    // hub is back (with `hubAfterGame`, once it says so); a stuck bot ends in ExceptionQuit
    // after `maxFrames`, reported as a failure.
    template <typename Game>
    void PlayFromHub(char key, int difficulty, const std::function<int(Game&)>& playFrame, int maxFrames = 60000,
                     const std::function<bool(HubScreen&)>& hubAfterGame = nullptr)
    {
        bool gameSeen = false, headedForPlayroom = false;
        Screen* lastScreen = nullptr;
        TestWindow().maxFrames = maxFrames;
        TestWindow().script = [&](int) {
            int ahead = 1;
            Screen* screen = InnermostScreen();
            auto* dialog = dynamic_cast<DialogScreen*>(screen);
            if (dialog && screen != lastScreen) {
                dialogs.push_back(dialog->Scene().Name());
                if (onDialog) onDialog(dialogs.back());
            }
            lastScreen = screen;
            if (ReleaseButton()) {
            } else if (screen && !screen->running) {
                // A screen on its way out takes a last look at the input as its loop ends: a
                // dialog already answered must not be clicked again, or the click would fall
                // through to the screen below.
            } else if (dialog) {
                AnswerDialog(*dialog, difficulty);
            } else if (auto* game = dynamic_cast<Game*>(screen)) {
                gameSeen = true;
                ahead = playFrame(*game);
            } else if (auto* hub = dynamic_cast<HubScreen*>(screen)) {
                if (gameSeen && (!hubAfterGame || hubAfterGame(*hub))) hub->running = 0;
                else OpenGameFromHub(*hub, key, headedForPlayroom);
            }
            Clock().AdvanceTicks(ahead);
            ticks += ahead;
        };
        try {
            FrameLoop(std::make_unique<HubScreen>(), true);
        } catch (const Exception& error) {
            TestWindow().script = nullptr;
            FAIL() << error.Text() << "; dialogs: " << Dialogs();
        } catch (const ExceptionQuit&) {
            TestWindow().script = nullptr;
            FAIL() << "the bot got stuck after " << ticks << " ticks; " << stuckNote << "; dialogs: " << Dialogs();
        }
        TestWindow().script = nullptr;
        EXPECT_TRUE(gameSeen) << "the game never started";
    }

    std::string Dialogs() const
    {
        std::string text;
        for (const std::string& name : dialogs) text += (text.empty() ? "" : " ") + name;
        return text;
    }

    // Called as each dialog shows, with its scene name (the game under it is still running).
    std::function<void(const std::string&)> onDialog;
    SettingsHome home;
    TempDir folder;

private:
    // The information and level dialogs are answered with 1, the difficulty dialog with the
    // difficulty asked for.
    void AnswerDialog(DialogScreen& dialog, int difficulty)
    {
        const std::string& name = dialog.Scene().Name();
        const int answer = name == "difficulty" ? difficulty : 1;
        int x = 0, y = 0;
        if (!AreaCentre(dialog.Scene(), "DialogScreenHandler", std::to_string(answer), x, y)) {
            ADD_FAILURE() << "dialog " << name << " has no area " << answer;
            dialog.running = 0;
            return;
        }
        Click(x, y);
    }

    // The hub goes to the playroom, where the bot clicks the game's poster.
    void OpenGameFromHub(HubScreen& hub, char key, bool& headedForPlayroom)
    {
        if (!hub.Scene() || hub.Scene()->Name() != Playroom) {
            if (!headedForPlayroom) hub.SetCommand(Playroom);
            headedForPlayroom = true;
            return;
        }
        int x = 0, y = 0;
        if (!AreaCentre(*hub.Scene(), "AdvProc", std::string("!") + key, x, y)) {
            ADD_FAILURE() << "the playroom has no poster for game " << key;
            hub.running = 0;
            return;
        }
        Click(x, y);
    }
};

// A game with its sound and music: the sound device is the headless one, and the music player
// runs without its thread, so the track it would play next is read back exactly.
class GameWithSoundTest : public AutoplayTest {
protected:
    void SetUp() override
    {
        AutoplayTest::SetUp();
        platform.hasAudio = true;
        ASSERT_TRUE(StartSound());
        CreateMusicPlayer(MusicPlayer::Options { false });
    }

    void TearDown() override
    {
        DestroyMusicPlayer();
        StopSound();
        AutoplayTest::TearDown();
    }

    // The track the player plays next (or now), without ".mp3".
    static std::string NextTrack()
    {
        const std::string entry = CurrentMusicPlayer() ? CurrentMusicPlayer()->NextTrack() : std::string();
        return entry.ends_with(".mp3") ? entry.substr(0, entry.size() - 4) : entry;
    }
};
