// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "audio/music_player.h"
#include "audio/sound.h"
#include "audio/wav_bytes.h"
#include "graphics/bitmap_cache.h"
#include "graphics/display.h"
#include "platform/virtual_keys.h"
#include "scene/canner.h"
#include "scene/scene_class.h"
#include "shell/game_cursor.h"
#include "shell/input.h"
#include "shell/settings.h"
#include "support/engine_fixture.h"
#include "support/picture_files.h"
#include "support/settings_home.h"
#include "support/temp_dir.h"
#include "tools/lib/can_writer.h"
#include "tools/lib/volume_writer.h"

// A game folder for the flow screens: pictures, scenes, a CAN movie, a "sounds" volume and a
// "tracks" volume whose every track is one short tone made with lame. The music player runs
// without its thread, so the track it would play next is read back exactly.
class FlowTest : public EngineTest {
protected:
    static constexpr int Wide = 640, High = 480;

    void SetUp() override
    {
        EngineTest::SetUp();
        platform.hasAudio = true;
        folder.Enter();
        RegisterGameSceneClasses();
        WriteStartupPictures(folder);
        for (int& piece : settings.mapPieces) piece = 0;
        SetGameCursor("mouse", 0, 0);
    }

    void TearDown() override
    {
        ReleaseGameCursor();
        DestroyMusicPlayer();
        StopSound();
        Canner::soundLoader = nullptr;
        EXPECT_EQ(bitmapCache.Size(), 0u) << "a picture reference was not given back";
        bitmapCache.Clear();
        EngineTest::TearDown();
    }

    // Starts sound and music over the volumes written so far.
    void StartAudio(const std::vector<std::string>& tracks)
    {
        VolumeWriter().Save((folder / "data_demo/sounds.vol").string());
        VolumeWriter writer;
        const std::vector<uint8_t> tone = Tone();
        for (const std::string& track : tracks) writer.Add(track + ".mp3", tone);
        writer.Save((folder / "data_demo/tracks.vol").string());
        ASSERT_TRUE(StartSound());
        CreateMusicPlayer(MusicPlayer::Options { false });
        ASSERT_NE(CurrentMusicPlayer(), nullptr);
    }

    static std::string NextTrack()
    {
        std::string entry = CurrentMusicPlayer()->NextTrack();
        return entry.ends_with(".mp3") ? entry.substr(0, entry.size() - 4) : entry;
    }

    // A whole-screen picture of one colour, named by the colour so that a frame tells which
    // screen showed it.
    void WriteScreenPicture(const std::string& name, TgaPixel color, int w = Wide, int h = High)
    {
        WritePicture(folder, name, TgaImage(w, h, color));
        colors[display.PackColor(color.red, color.green, color.blue)] = name;
    }

    void WriteScene(const std::string& name, const std::string& text) const
    {
        folder.Write("data_demo/ascreen/" + name + ".as", text);
    }

    // An area record over the rectangle (x, y) to (x + 99, y + 99).
    static std::string Area(const std::string& name, const std::string& proc, const std::string& param, int x, int y)
    {
        auto point = [](int px, int py) { return "Point: " + std::to_string(px) + "," + std::to_string(py) + "\n"; };
        return ":ActiveArea\nstrName: " + name + "\nstrProc: " + proc + "\nstrParam: " + param + "\n" + point(x, y) +
               point(x + 99, y) + point(x + 99, y + 99) + point(x, y + 99) + ":End\n";
    }

    // A movie of two frames at 10 a second painting its 16x16 corner.
    void WriteMovie(const std::string& name, TgaPixel titleColor)
    {
        WriteScreenPicture(name, titleColor, 16, 16);
        CanPalette palette {};
        palette[1] = CanColor { 9, 9, 9 };
        CanRawFrame frame { palette, { CanRun { 0, std::vector<uint8_t>(256, 1) } } };
        std::filesystem::path file = folder / ("data_demo/can/" + name + ".can");
        std::filesystem::create_directories(file.parent_path());
        WriteCanFile(file.string(), EncodeCanRaw(CanHeader { 16, 16, 0, 0, 2, 10 }, { frame, frame }));
    }

    // The name of the screen whose colour the last frame shows at (x, y); "?" for none.
    std::string ShownAt(int x = 630, int y = 470)
    {
        auto found = colors.find(TestWindow().Pixel(x, y));
        return found == colors.end() ? "?" : found->second;
    }

    std::vector<uint8_t> Tone()
    {
        std::filesystem::path wavPath = folder / "tone.wav", mp3Path = folder / "tone.mp3";
        wav::Bytes tone = wav::ToneWav(44100, 2, 0.2, 440, 8000);
        std::ofstream(wavPath, std::ios::binary).write(reinterpret_cast<const char*>(tone.data()), static_cast<std::streamsize>(tone.size()));
        std::string command = "lame --quiet '" + wavPath.string() + "' '" + mp3Path.string() + "'";
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        std::ifstream in(mp3Path, std::ios::binary);
        return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
    }

    SettingsHome home;
    TempDir folder;
    std::map<uint16_t, std::string> colors;
};

// Drives a running screen by what it shows: every frame moves the clock by `ticksPerFrame`;
// when the frame shows the screen of the next step, that step's click (or key) is made. The
// screens seen are logged whenever the picture changes.
struct ClickPlan {
    struct Step {
        std::string screen;
        int x = 0, y = 0;
        int key = 0; // a key with Ctrl instead of a click
    };
    std::vector<Step> steps;
    std::vector<std::string> seen;
    size_t next = 0;
    int waitFrames = 0;
    int ticksPerFrame = 1;
    // Clicks are a finger's taps on a touch screen.
    bool byTouch = false;

    void Attach(HeadlessWindow& window, ManualClock& clock, std::function<std::string()> shown)
    {
        // A loop that ended on a click leaves its button down: start from a clean slate.
        ResetInput();
        window.script = [this, &window, &clock, shown](int) {
            clock.AdvanceTicks(ticksPerFrame);
            if (window.presents == 0) return;
            std::string now = shown();
            if (seen.empty() || seen.back() != now) seen.push_back(now);
            if (waitFrames > 0) {
                if (--waitFrames == 2) Release(window);
                return;
            }
            if (next >= steps.size() || now != steps[next].screen) return;
            const Step& step = steps[next++];
            if (step.key) {
                window.QueueKey(vk::LeftControl, true);
                window.QueueKey(step.key, true);
            } else if (byTouch) {
                window.QueueTouch(WindowEvent::Kind::TouchDown, step.x, step.y);
            } else {
                window.QueueMouseMove(step.x, step.y);
                window.QueueButton(WindowEvent::Button::Left, true, step.x, step.y);
            }
            pendingKey = step.key;
            lastX = step.x;
            lastY = step.y;
            waitFrames = 4;
        };
    }

    void Release(HeadlessWindow& window)
    {
        if (pendingKey) {
            window.QueueKey(pendingKey, false);
            window.QueueKey(vk::LeftControl, false);
        } else if (byTouch) {
            window.QueueTouch(WindowEvent::Kind::TouchUp, lastX, lastY);
        } else {
            window.QueueButton(WindowEvent::Button::Left, false, lastX, lastY);
        }
    }

    int pendingKey = 0;
    int lastX = 0, lastY = 0;

    std::string Seen() const
    {
        std::string text;
        for (const std::string& name : seen) text += (text.empty() ? "" : " ") + name;
        return text;
    }
};
