// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "audio/mixer.h"
#include "audio/music_player.h"
#include "platform/headless/headless_audio_out.h"
#include "platform/mpg123/mpg123_decoder.h"
#include "base/exception.h"
#include "support/temp_dir.h"
#include "tools/lib/volume_writer.h"
#include "wav_bytes.h"

namespace {

using namespace std::chrono_literals;

constexpr size_t PassFrames = 2205; // 50 ms of sound between two passes of the music thread
constexpr double ToneLevel = 16000;
constexpr double LowTone = 440;
constexpr double HighTone = 1000;

std::vector<uint8_t> ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// Encodes a tone with lame, as the game's tracks are made.
std::vector<uint8_t> EncodeTone(const TempDir& dir, const std::string& name, int rate, int channels, double hz)
{
    std::filesystem::path wavPath = dir / (name + ".wav");
    std::filesystem::path mp3Path = dir / (name + ".mp3");
    wav::Bytes tone = wav::ToneWav(rate, channels, 0.5, hz, ToneLevel);
    std::ofstream(wavPath, std::ios::binary).write(reinterpret_cast<const char*>(tone.data()), static_cast<std::streamsize>(tone.size()));
    std::string mode = channels == 1 ? "-m m" : "-m j";
    std::string command = "lame --quiet " + mode + " --resample " + std::to_string(rate / 1000.0) + " '" +
                          wavPath.string() + "' '" + mp3Path.string() + "'";
    EXPECT_EQ(std::system(command.c_str()), 0) << "lame failed (tools/setup.sh installs it): " << command;
    return ReadFile(mp3Path);
}

// The "tracks" volume of every test, made once: "low" (440 Hz) and "high" (1000 Hz), half a
// second each at 44.1 kHz stereo; "slow", the low tone at 22.05 kHz mono; "zeros", no MP3 at
// all; "cut", the first bytes of "low", which hold no whole frame.
const std::filesystem::path& TracksVolume()
{
    static TempDir dir;
    static const std::filesystem::path path = [] {
        std::vector<uint8_t> low = EncodeTone(dir, "low", 44100, 2, LowTone);
        VolumeWriter writer;
        writer.Add("low.mp3", low);
        writer.Add("high.mp3", EncodeTone(dir, "high", 44100, 2, HighTone));
        writer.Add("slow.mp3", EncodeTone(dir, "slow", 22050, 1, LowTone));
        writer.Add("zeros.mp3", std::vector<uint8_t>(8000, 0));
        writer.Add("cut.mp3", std::vector<uint8_t>(low.begin(), low.begin() + std::min<size_t>(low.size(), 300)));
        writer.Save((dir / "tracks.vol").string());
        return dir / "tracks.vol";
    }();
    return path;
}

struct Block {
    int peak = 0;
    double hz = 0;
    bool sidesEqual = true;
};

class MusicPlayerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const std::filesystem::path& tracks = TracksVolume();
        folder.Enter();
        std::filesystem::create_directories(folder / "data_demo");
        std::filesystem::copy_file(tracks, folder / "data_demo" / "tracks.vol");
        out.Start([this](int16_t* samples, size_t frames) { mixer.Mix(samples, frames); });
    }

    void MakePlayer(bool runThread)
    {
        player = std::make_unique<MusicPlayer>(mixer, CreateMpg123Decoder(), MusicPlayer::Options { runThread });
    }

    // Plays `passes` times 50 ms, with one pass of the music thread after each.
    void Run(int passes)
    {
        for (int i = 0; i < passes; ++i) {
            out.Pull(PassFrames);
            player->Pass();
        }
    }

    // The 50 ms block `index` counted from the end of what was played so far.
    Block Last(int index = 0) const { return At(out.captured.size() / 2 / PassFrames - 1 - index); }

    Block At(size_t index) const
    {
        Block block;
        int crossings = 0;
        size_t first = index * PassFrames;
        for (size_t i = first; i < first + PassFrames; ++i) {
            int left = out.captured[2 * i];
            block.peak = std::max(block.peak, std::abs(left));
            if (left != out.captured[2 * i + 1]) block.sidesEqual = false;
            if (i > first && out.captured[2 * (i - 1)] < 0 && left >= 0) ++crossings;
        }
        block.hz = crossings * 44100.0 / PassFrames;
        return block;
    }

    size_t Blocks() const { return out.captured.size() / 2 / PassFrames; }

    TempDir folder;
    HeadlessAudioOut out;
    Mixer mixer;
    std::unique_ptr<MusicPlayer> player;
};

// Within a block of 50 ms a tone of f Hz crosses zero f / 20 times, give or take one.
void ExpectTone(const Block& block, double hz, const char* what)
{
    EXPECT_GT(block.peak, ToneLevel * 0.8) << what;
    EXPECT_NEAR(block.hz, hz, 25.0) << what;
}

TEST_F(MusicPlayerTest, ALoopingTrackPlaysOnWithoutAGap)
{
    MakePlayer(false);
    player->PlayMusic("low", true, 100);
    Run(60); // three seconds of a half-second track
    EXPECT_TRUE(player->IsPlaying());
    for (size_t i = 1; i < Blocks(); ++i) ExpectTone(At(i), LowTone, ("block " + std::to_string(i)).c_str());
    // No quiet stretch at the loop's seam: a 440 Hz tone is never near 0 for 2 ms.
    int quietRun = 0, longestQuiet = 0;
    for (size_t i = PassFrames; i < out.captured.size() / 2; ++i) {
        quietRun = std::abs(out.captured[2 * i]) < 300 ? quietRun + 1 : 0;
        longestQuiet = std::max(longestQuiet, quietRun);
    }
    EXPECT_LT(longestQuiet, 88);
}

TEST_F(MusicPlayerTest, TheVolumeInPercentReachesTheMixer)
{
    struct Case {
        const char* name;
        bool start; // StartMusic rather than PlayMusic
        int percent;
        double gain; // 30 dB between 0 and full, in hundredths of a decibel
    };
    const Case cases[] = {
        { "full", false, 100, 1.0 },
        { "ninety percent: 3 dB down", false, 90, std::pow(10.0, -300 / 2000.0) },
        { "half: 15 dB down", false, 50, std::pow(10.0, -1500 / 2000.0) },
        { "started at once, at seventy", true, 70, std::pow(10.0, -900 / 2000.0) },
    };
    for (const Case& c : cases) {
        MakePlayer(false);
        if (c.start) player->StartMusic("low", true, c.percent);
        else player->PlayMusic("low", true, c.percent);
        Run(6);
        EXPECT_NEAR(Last().peak, ToneLevel * c.gain, ToneLevel * c.gain * 0.1) << c.name;
        player.reset();
    }
}

TEST_F(MusicPlayerTest, AOneShotTrackEndsInSilenceAndStopsByItself)
{
    MakePlayer(false);
    player->PlayMusic("high", false, 100);
    Run(20);
    EXPECT_FALSE(player->IsPlaying());
    ExpectTone(At(3), HighTone, "while the track plays");
    for (int i = 0; i < 6; ++i) EXPECT_EQ(Last(i).peak, 0) << "after the end";
    int sounding = 0;
    for (size_t i = 0; i < Blocks(); ++i) sounding += At(i).peak > 1000;
    EXPECT_NEAR(sounding, 10, 1); // half a second
}

TEST_F(MusicPlayerTest, FadeOutLowersTheMusicToSilenceAndStops)
{
    MakePlayer(false);
    player->PlayMusic("low", true, 100);
    Run(4);
    player->FadeOutMusic();
    EXPECT_TRUE(player->IsFading());
    Run(10);
    Block early = Last();
    Run(10);
    Block later = Last();
    EXPECT_LT(later.peak, early.peak);
    EXPECT_LT(early.peak, ToneLevel * 0.9);
    Run(20); // about 34 passes of 0.03 from full volume
    EXPECT_FALSE(player->IsFading());
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(Last().peak, 0);
}

TEST_F(MusicPlayerTest, PlayMusicFadesOverToTheLastQueuedTrack)
{
    MakePlayer(false);
    player->PlayMusic("low", true, 100);
    Run(4);
    player->PlayMusic("slow", true, 100);
    Run(2);
    player->PlayMusic("high", true, 100); // replaces "slow" in the queue
    Run(50);
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_FALSE(player->IsFading());
    ExpectTone(Last(), HighTone, "after the fade");
}

TEST_F(MusicPlayerTest, FadeOutDuringAFadeDropsTheQueuedTrack)
{
    MakePlayer(false);
    player->PlayMusic("low", true, 100);
    Run(4);
    player->PlayMusic("high", true, 100);
    Run(2);
    player->FadeOutMusic();
    Run(50);
    EXPECT_FALSE(player->IsPlaying());
    for (int i = 0; i < 10; ++i) EXPECT_EQ(Last(i).peak, 0);
}

TEST_F(MusicPlayerTest, StopMusicEndsTheFadeAndTheQueue)
{
    MakePlayer(false);
    player->PlayMusic("low", true, 100);
    Run(4);
    player->PlayMusic("high", true, 100);
    Run(2);
    player->StopMusic();
    Run(1); // the half being mixed when the stop came is not played on
    size_t afterStop = Blocks();
    Run(60);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_FALSE(player->IsFading());
    for (size_t i = afterStop; i < Blocks(); ++i) EXPECT_EQ(At(i).peak, 0) << "block " << i;
    // StartMusic plays at once, without a fade.
    player->StartMusic("high", true, 100);
    Run(2);
    ExpectTone(Last(), HighTone, "started again");
}

TEST_F(MusicPlayerTest, AHalfRateMonoTrackPlaysAtItsOwnSpeedOnBothSides)
{
    MakePlayer(false);
    player->StartMusic("slow", true, 100);
    Run(10);
    // lame keeps its encoder delay in a 22.05 kHz file, so the first 50 ms and the seam are
    // quiet: look between them.
    for (size_t i = 2; i < 9; ++i) {
        ExpectTone(At(i), LowTone, "22.05 kHz mono");
        EXPECT_TRUE(At(i).sidesEqual);
    }
}

TEST_F(MusicPlayerTest, AMissingTrackIsTheArchivesError)
{
    MakePlayer(false);
    EXPECT_THROW(player->PlayMusic("nothing", true, 100), Exception);
    EXPECT_FALSE(player->IsPlaying());
}

// Runs `body` on another thread and fails the whole program rather than hang.
void WithinSeconds(int seconds, const std::function<void()>& body)
{
    auto done = std::async(std::launch::async, body);
    if (done.wait_for(std::chrono::seconds(seconds)) == std::future_status::timeout) {
        ADD_FAILURE() << "the music player hung";
        std::_Exit(1);
    }
    done.get();
}

// The real music thread: undecodable tracks stop the music, and the game and the shut-down
// go on.
TEST_F(MusicPlayerTest, UndecodableTracksStopTheMusicWithoutAHang)
{
    WithinSeconds(20, [this] {
        MakePlayer(true);
        for (const char* bad : { "zeros", "cut" }) {
            SCOPED_TRACE(bad);
            EXPECT_NO_THROW(player->StartMusic(bad, true, 100));
            EXPECT_FALSE(player->IsPlaying());
            EXPECT_NO_THROW(player->PlayMusic(bad, false, 100));
            EXPECT_FALSE(player->IsPlaying());
        }
        // Queued: opened and started on the music thread when the fade ends.
        for (const char* queued : { "cut", "nothing" }) {
            SCOPED_TRACE(queued);
            player->StartMusic("low", true, 100);
            player->PlayMusic(queued, true, 100);
            auto deadline = std::chrono::steady_clock::now() + 5s;
            while ((player->IsPlaying() || player->IsFading()) && std::chrono::steady_clock::now() < deadline) {
                out.Pull(PassFrames);
                std::this_thread::sleep_for(10ms);
            }
            EXPECT_FALSE(player->IsPlaying());
            EXPECT_FALSE(player->IsFading());
        }
        // The player still works afterwards, and goes away promptly while playing.
        player->StartMusic("low", true, 100);
        EXPECT_TRUE(player->IsPlaying());
        player.reset();
    });
}

} // namespace
