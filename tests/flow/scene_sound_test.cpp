// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "audio/sound.h"
#include "audio/wav_bytes.h"
#include "flow/scene_sound.h"
#include "scene/active_screen.h"
#include "support/engine_fixture.h"
#include "support/temp_dir.h"
#include "tools/lib/volume_writer.h"

namespace {

// Plays sounds through a scene and reads the sample that reaches the device, to check when
// PlaySceneSound starts a sound, waits or stays silent. The volume holds two flat waves, so a
// sample of 1000 means the bell, 3000 the chime and 0 silence; a sum of both, 4000, would match no
// case. The fixture packs the volume, and each case then loads the scene, may start the bell,
// sends the parameter and listens.
constexpr int16_t BellLevel = 1000;
constexpr int16_t ChimeLevel = 3000;

// A scene with two steady sounds of their own levels, so that what comes out of the device
// tells which of them plays.
class SceneSoundTest : public EngineTest {
protected:
    // The folder is entered and the audio device switched on before StartSound, and the volume is
    // saved by then, so the sound starts with everything in place.
    void SetUp() override
    {
        EngineTest::SetUp();
        folder.Enter();
        platform.hasAudio = true;
        VolumeWriter writer;
        writer.Add("bell.wav", Steady(BellLevel));
        writer.Add("chime.wav", Steady(ChimeLevel));
        std::filesystem::create_directories(folder / "data_demo/ascreen");
        writer.Save((folder / "data_demo/sounds.vol").string());
        folder.Write("data_demo/ascreen/room.as", "sound: bell\nsound: chime\n");
        ASSERT_TRUE(StartSound());
    }
    void TearDown() override
    {
        StopSound();
        EngineTest::TearDown();
    }

    // Each sample has the same value, so it does not matter how far playback has got when Heard
    // looks.
    static wav::Bytes Steady(int16_t level)
    {
        return wav::Wav(wav::Format {}, wav::Pcm16(std::vector<int16_t>(2 * 44100, level)));
    }

    // The left sample the device plays next.
    int16_t Heard()
    {
        const size_t start = platform.audio->Pull(16);
        // The samples alternate left and right, so 2 * 8 is the left one of the ninth pair, in the
        // middle of the 16 just pulled.
        return platform.audio->captured[start + 2 * 8];
    }

    TempDir folder;
};

TEST_F(SceneSoundTest, TheModesOfTheSoundParameter)
{
    struct Case {
        const char* name;
        bool bellPlaying;
        const char* param;
        const char* previousScene;
        int heard;
    };
    // "A_BOOK" against "a_book" shows that the scene names are compared without regard to case.
    const Case cases[] = {
        { "a name alone plays it", false, "chime", "a_home", ChimeLevel },
        { "mode 0 plays it in a quiet scene", false, "chime 0", "a_home", ChimeLevel },
        { "mode 0 waits for the scene's sound", true, "chime 0", "a_home", BellLevel },
        { "mode 1 stops the scene's sound first", true, "chime 1", "a_home", ChimeLevel },
        { "mode 2 after the scene it names", false, "chime 2 a_book", "A_BOOK", ChimeLevel },
        { "mode 2 after another scene", false, "chime 2 a_book", "a_home", 0 },
        { "mode 2 where no scene came before", false, "chime 2 a_book", nullptr, 0 },
        { "mode 2 waits for the scene's sound too", true, "chime 2 a_book", "a_book", BellLevel },
        { "a mode nobody has", false, "chime 7", "a_home", 0 },
        { "a sound the scene lacks", false, "whistle 1", "a_home", 0 },
    };
    for (const Case& c : cases) {
        ActiveScreen scene;
        scene.Load("room");
        if (c.bellPlaying) scene.PlaySound("bell", true);
        PlaySceneSound(scene, c.param, c.previousScene);
        EXPECT_EQ(Heard(), c.heard) << c.name;
    }
}

} // namespace
