// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "audio/music_player.h"
#include "audio/sound.h"
#include "platform/headless/headless_platform.h"
#include "base/exception.h"
#include "support/temp_dir.h"
#include "tools/lib/volume_writer.h"
#include "wav_bytes.h"

namespace {

constexpr int16_t Level = 20000;

TEST(SoundVolume, VolumesAndPansBecomeMixerSteps)
{
    struct Case {
        const char* name;
        float volume;
        int centibels;
    };
    const Case volumes[] = {
        { "full", 1.0f, 0 },
        { "three quarters", 0.75f, -750 },
        { "half", 0.5f, -1500 },
        { "0.8 truncates toward zero", 0.8f, -599 },
        { "0.9 in single precision is exactly -300", 0.9f, -300 },
        { "90 percent as the music computes it", 90 * 0.01f, -300 },
        { "0 is 30 dB down, not silent", 0.0f, -3000 },
        { "above full is full", 1.5f, 0 },
        { "far below 0 is silent", -3.0f, -10000 },
    };
    for (const Case& c : volumes) EXPECT_EQ(VolumeToCentibels(c.volume), c.centibels) << c.name;

    const std::pair<float, int> pans[] = { { -1.0f, -10000 }, { 0.0f, 0 }, { 0.25f, 2500 }, { 1.0f, 10000 }, { 3.0f, 10000 } };
    for (auto [pan, steps] : pans) EXPECT_EQ(PanToMixer(pan), steps) << pan;
}

// A started sound service on the headless platform with a "sounds" volume of our own.
class SoundService : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder.Enter();
        std::filesystem::create_directories(folder / "data_demo");
        platform.hasAudio = true;
    }
    void TearDown() override
    {
        DestroyMusicPlayer();
        StopSound();
    }

    void WriteSounds(const std::vector<std::pair<std::string, wav::Bytes>>& entries)
    {
        VolumeWriter writer;
        for (const auto& [name, bytes] : entries) writer.Add(name, bytes);
        writer.Save((folder / "data_demo" / "sounds.vol").string());
    }

    // `frames` frames of `Level` on the left and -`Level` on the right.
    static wav::Bytes Steady(size_t frames)
    {
        std::vector<int16_t> samples;
        for (size_t i = 0; i < frames; ++i) {
            samples.push_back(Level);
            samples.push_back(-Level);
        }
        return wav::Wav(wav::Format {}, wav::Pcm16(samples));
    }

    std::vector<int16_t> Pull(size_t frames)
    {
        size_t start = platform.audio->Pull(frames);
        return std::vector<int16_t>(platform.audio->captured.begin() + static_cast<ptrdiff_t>(start),
                                    platform.audio->captured.end());
    }

    TempDir folder;
    HeadlessPlatform platform;
};

TEST_F(SoundService, PlaysWithVolumePanAndLoop)
{
    WriteSounds({ { "Comets\\net.wav", Steady(100) } });
    ASSERT_TRUE(StartSound());
    ASSERT_TRUE(platform.audio->started());
    Sound net;
    net.Load("Comets\\net");
    ASSERT_TRUE(net.Loaded());

    EXPECT_EQ(net.Play(1.0, 0.0, 0), 0);
    EXPECT_TRUE(net.IsPlaying());
    std::vector<int16_t> out = Pull(60);
    EXPECT_EQ(out[0], Level);
    EXPECT_EQ(out[1], -Level);
    // Playing again restarts from the start: 100 more frames, then the one-shot ends.
    net.Play(1.0, 0.0, 0);
    out = Pull(101);
    EXPECT_EQ(out[2 * 99], Level);
    EXPECT_EQ(out[2 * 100], 0);
    EXPECT_FALSE(net.IsPlaying());

    // Half volume (-15 dB), hard left: the right channel goes silent, the left is lowered.
    net.Play(0.5, -1.0, 0);
    out = Pull(1);
    EXPECT_EQ(out[0], (Level * GainFromCentibels(-1500) + 32768) >> 16);
    EXPECT_EQ(out[1], 0);

    // What the games play: once, from the middle, ending by itself.
    net.PlayOnce(0.5);
    out = Pull(101);
    EXPECT_EQ(out[0], (Level * GainFromCentibels(-1500) + 32768) >> 16);
    EXPECT_NEAR(out[1], -out[0], 1) << "both sides alike";
    EXPECT_EQ(out[2 * 100], 0);
    EXPECT_FALSE(net.IsPlaying());

    // A loop runs until stopped, and stopping keeps quiet.
    net.Play(1.0, 0.0, 1);
    Pull(1000);
    EXPECT_TRUE(net.IsPlaying());
    net.Stop();
    EXPECT_FALSE(net.IsPlaying());
    out = Pull(10);
    EXPECT_EQ(out, std::vector<int16_t>(20, 0));

    net.Play(1.0, 0.0, 1);
    net.Release();
    EXPECT_FALSE(net.IsPlaying());
    EXPECT_EQ(Pull(1), std::vector<int16_t>(2, 0));
}

// The device hears, by name and in order, each sound the game starts and each of its music
// operations: what the games' tests check their events against.
TEST_F(SoundService, TheDeviceIsToldEachSoundAndMusicByName)
{
    WriteSounds({ { "Comets\\net.wav", Steady(10) }, { "engine.wav", Steady(10) } });
    VolumeWriter tracks;
    tracks.Add("title.mp3", wav::Bytes(16, 0));
    tracks.Save((folder / "data_demo" / "tracks.vol").string());
    ASSERT_TRUE(StartSound());
    CreateMusicPlayer(MusicPlayer::Options { false });
    Sound net, engine, missing;
    net.Load("Comets\\net");
    engine.Load("engine");
    missing.Load("nothing");

    net.Play(1.0, 0.0, 0);
    Pull(20);
    // A sound that ended by itself, or is not playing, is not stopped again.
    net.Stop();
    engine.Play(0.5, 1.0, 1);
    engine.Stop();
    engine.Stop();
    // A sound without an entry plays nothing, so nothing is told.
    missing.Play(1.0, 0.0, 0);
    PlayMusic("title", true, 100);
    StartMusic("title", false, 50);
    FadeOutMusic();
    StopMusic();

    using Kind = AudioCue::Kind;
    const std::vector<AudioCue> expected = {
        { Kind::Sound, "Comets\\net" }, { Kind::LoopedSound, "engine" }, { Kind::SoundStopped, "engine" },
        { Kind::PlayMusic, "title" },    { Kind::StartMusic, "title" },   { Kind::FadeOutMusic, "" },
        { Kind::StopMusic, "" },
    };
    ASSERT_EQ(platform.audio->cues.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(platform.audio->cues[i], expected[i]) << "cue " << i << " " << platform.audio->cues[i].name;
    }
}

TEST_F(SoundService, AMissingEntryIsSilentAndADamagedOneIsAnError)
{
    WriteSounds({ { "broken.wav", wav::Bytes { 'R', 'I', 'F', 'F' } },
                  { "adpcm.wav", wav::Wav(wav::Format { 2, 1, 22050, 4 }, wav::Bytes(64, 0x77)) } });
    ASSERT_TRUE(StartSound());
    Sound missing;
    missing.Load("nothing");
    EXPECT_FALSE(missing.Loaded());
    EXPECT_EQ(missing.Name(), "nothing");
    EXPECT_EQ(missing.Play(1.0, 0.0, 1), 0);
    EXPECT_FALSE(missing.IsPlaying());

    const std::pair<const char*, const char*> damaged[] = {
        { "broken", "broken.wav\nFile corrupted or unsupported WAVE format!" },
        { "adpcm", "adpcm.wav\nFile corrupted or unsupported WAVE format!" },
    };
    for (auto [name, message] : damaged) {
        Sound sound;
        try {
            sound.Load(name);
            ADD_FAILURE() << name << " loaded";
        } catch (const Exception& e) {
            EXPECT_STREQ(e.Text(), message);
        }
        EXPECT_FALSE(sound.Loaded());
    }
}

TEST_F(SoundService, WithoutADeviceEverythingIsSilentAndHarmless)
{
    platform.hasAudio = false;
    // No "sounds" volume either: it is not even looked for.
    EXPECT_FALSE(StartSound());
    EXPECT_EQ(SoundMixer(), nullptr);
    Sound sound;
    sound.Load("Comets\\net");
    EXPECT_EQ(sound.Play(1.0, 0.0, 1), 0);
    sound.Stop();
    EXPECT_FALSE(sound.IsPlaying());
    sound.Release();

    CreateMusicPlayer();
    EXPECT_EQ(CurrentMusicPlayer(), nullptr);
    PlayMusic("title", true, 100);
    StartMusic("title", true, 100);
    FadeOutMusic();
    StopMusic();
    StopSound();
}

TEST_F(SoundService, ADeviceWithoutTheSoundsVolumeIsAnError)
{
    try {
        StartSound();
        ADD_FAILURE() << "started without sounds.vol";
    } catch (const Exception& e) {
        EXPECT_NE(std::string(e.Text()).find("Cannot open volume file"), std::string::npos) << e.Text();
    }
}

TEST_F(SoundService, ASoundOutlivingTheServiceStaysHarmless)
{
    WriteSounds({ { "click.wav", Steady(10) } });
    ASSERT_TRUE(StartSound());
    Sound click;
    click.Load("click");
    ASSERT_TRUE(click.Loaded());
    StopSound();
    EXPECT_EQ(click.Play(1.0, 0.0, 1), 0);
    EXPECT_FALSE(click.IsPlaying());

    // A new run of the service does not mix a voice of the old one.
    ASSERT_TRUE(StartSound());
    Sound other;
    other.Load("click");
    click.Play(1.0, 0.0, 1);
    click.Release();
    EXPECT_FALSE(click.IsPlaying());
    other.Play(1.0, 0.0, 0);
    EXPECT_TRUE(other.IsPlaying());
}

} // namespace
