// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <filesystem>

#include "audio/music_player.h"
#include "audio/sound.h"
#include "platform/headless/headless_platform.h"
#include "base/exception.h"
#include "shell/main_window.h"
#include "shell/settings.h"
#include "app/startup.h"
#include "support/picture_files.h"
#include "support/settings_home.h"
#include "support/temp_dir.h"
#include "tools/lib/volume_writer.h"

namespace {

// The whole start-up and shut-down of the engine, seen from the sound's side.
struct AudioStartUp : ::testing::Test {
    void SetUp() override
    {
        folder.Enter();
        std::filesystem::create_directories(folder / "data_demo");
    }
    // Runs after a failed assertion too, so a test that stops half-way does not leave the engine
    // or its window to the next.
    void TearDown() override
    {
        ShutDown();
        CloseMainWindow();
    }
    void WriteVolume(const char* name) const
    {
        // Writes a volume with no entries: start-up needs the file to be there, and these tests
        // play nothing from it.
        VolumeWriter().Save((folder / "data_demo" / name).string());
    }

    SettingsHome home;
    TempDir folder;
    HeadlessPlatform platform;
};

TEST_F(AudioStartUp, SoundAndMusicComeUpAndGoDownTwiceSafely)
{
    struct Case {
        const char* name;
        bool device;
        const char* settingsText;
        bool sound;
        bool music;
    };
    const Case cases[] = {
        { "device and music on", true, "musicEnabled=1\n", true, true },
        { "music switched off", true, "musicEnabled=0\n", true, false },
        { "no device: neither, and no volume is needed", false, "musicEnabled=1\n", false, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(folder / "data_demo");
        WriteStartupPictures(folder);
        // Volumes are written only where the case expects them to be used. The case without a
        // device therefore also shows that StartUp asks for neither file.
        if (c.sound) WriteVolume("sounds.vol");
        if (c.music) WriteVolume("tracks.vol");
        home.Write(c.settingsText);
        platform.hasAudio = c.device;
        bool closed = false;
        StartUp();
        // The flag is local to this round, so the device must be closed before the round ends; the
        // ShutDown below does that.
        if (platform.audio) platform.audio->closedFlag = &closed;
        EXPECT_EQ(SoundMixer() != nullptr, c.sound);
        EXPECT_EQ(CurrentMusicPlayer() != nullptr, c.music);
        ShutDown();
        EXPECT_EQ(SoundMixer(), nullptr);
        EXPECT_EQ(CurrentMusicPlayer(), nullptr);
        // Without a device nobody sets the flag, so it stays false, equal to c.device.
        EXPECT_EQ(closed, c.device);
        ShutDown();
        CloseMainWindow();
        // Forgets the closed device; otherwise the round without one would find the old pointer
        // and write through it.
        platform.audio = nullptr;
    }
}

TEST_F(AudioStartUp, AMissingTracksVolumeIsAStartUpError)
{
    WriteStartupPictures(folder);
    WriteVolume("sounds.vol");
    home.Write("musicEnabled=1\n");
    platform.hasAudio = true;
    // Sound starts before music in StartUp, so it is already running when the missing tracks.vol
    // makes the start fail.
    EXPECT_THROW(StartUp(), Exception);
    // Shut-down after the failed start leaves the sound service stopped.
    ShutDown();
    EXPECT_EQ(SoundMixer(), nullptr);
}

} // namespace
