// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "audio/sound.h"
#include "shell/frame_loop.h"
#include "support/engine_fixture.h"
#include "support/temp_dir.h"
#include "tools/lib/volume_writer.h"
#include "wav_bytes.h"

namespace {

constexpr int16_t Level = 12000;
// Half a second of sound.
constexpr size_t ChimeFrames = 22050;

// The engine with a started sound service whose device can be taken away, as when a USB
// headset is pulled out or the sound server ends.
class SoundDeviceTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        folder.Enter();
        std::filesystem::create_directories(folder / "data_demo");
        std::vector<int16_t> samples(ChimeFrames * 2, Level);
        VolumeWriter writer;
        writer.Add("chime.wav", wav::Wav(wav::Format {}, wav::Pcm16(samples)));
        writer.Save((folder / "data_demo" / "sounds.vol").string());
        platform.hasAudio = true;
        ASSERT_TRUE(StartSound());
        platform.audio->closedFlag = &firstClosed;
    }
    void TearDown() override
    {
        StopSound();
        EngineTest::TearDown();
    }

    // The device goes away; the test's pointer to it goes with it once the game closes it.
    void LoseDevice(bool anotherComes)
    {
        platform.audio->lost = true;
        platform.hasAudio = anotherComes;
    }

    TempDir folder;
    bool firstClosed = false;
};

// A screen that waits for its sound to end, as the scenes, canners and games do.
TEST_F(SoundDeviceTest, AScreenWaitingForItsSoundStillEndsWhenTheDeviceGoes)
{
    ScriptedScreen::Counts counts;
    auto screen = std::make_unique<ScriptedScreen>(counts);
    Sound chime;
    screen->onBegin = [&chime](ScriptedScreen&) {
        chime.Load("chime");
        chime.Play(1.0, 0.0, 0);
    };
    screen->onTick = [&chime](ScriptedScreen& self) {
        if (!chime.IsPlaying()) self.running = 0;
    };
    TestWindow().script = [this](int frame) {
        if (frame == 1) platform.audio->Pull(1024);
        if (frame == 2) LoseDevice(false);
        Clock().AdvanceTicks(1);
    };
    // Without the device nothing would move the sound on: the window's safety net would
    // close the window after its frames and FrameLoop would throw ExceptionQuit.
    ASSERT_NO_THROW(FrameLoop(std::move(screen), true));
    EXPECT_TRUE(firstClosed) << "the lost device was not closed";
    // Half a second is 15 ticks; the screen ends about when the sound would have.
    EXPECT_GE(counts.ticks, 14);
    EXPECT_LE(counts.ticks, 20);
}

TEST_F(SoundDeviceTest, ALostDeviceIsLookedForAgainAndTheSoundsGoOnInTheNewOne)
{
    struct Case {
        const char* name;
        bool anotherComes;
    };
    const Case cases[] = { { "a device comes back", true }, { "none comes back", false } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Sound chime;
        chime.Load("chime");
        ASSERT_TRUE(chime.Loaded());
        chime.Play(1.0, 0.0, 1);
        platform.audio->Pull(64);
        LoseDevice(c.anotherComes);
        TendSoundDevice();
        ASSERT_TRUE(firstClosed);
        platform.audio = nullptr;

        // The looping sound plays on into nothing; a one-shot one ends on time.
        Clock().Advance(0.2);
        TendSoundDevice();
        EXPECT_TRUE(chime.IsPlaying());
        chime.Play(1.0, 0.0, 0);
        Clock().Advance(0.6);
        TendSoundDevice();
        EXPECT_FALSE(chime.IsPlaying());

        // Every few seconds the game looks for a device.
        for (int second = 0; second < 5; ++second) {
            Clock().Advance(1.0);
            TendSoundDevice();
        }
        ASSERT_EQ(platform.audio != nullptr, c.anotherComes);
        if (c.anotherComes) {
            // The sound loaded before the loss plays into the new device.
            EXPECT_TRUE(platform.audio->started());
            chime.Play(1.0, 0.0, 0);
            size_t start = platform.audio->Pull(16);
            EXPECT_EQ(platform.audio->captured[start], Level);
        }

        // Back to a started service with a fresh device for the next case.
        StopSound();
        platform.hasAudio = true;
        ASSERT_TRUE(StartSound());
        firstClosed = false;
        platform.audio->closedFlag = &firstClosed;
    }
}

} // namespace
