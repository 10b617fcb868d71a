// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "app/startup.h"
#include "audio/sound.h"
#include "audio/wav_bytes.h"
#include "games/kit/level_info.h"
#include "graphics/bitmap_cache.h"
#include "resources/languages.h"
#include "scene/active_screen.h"
#include "shell/settings.h"
#include "support/engine_fixture.h"
#include "support/picture_files.h"
#include "support/temp_dir.h"
#include "tools/lib/volume_writer.h"

namespace {

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name(name)
    {
        // The old value is copied into a string because the pointer from getenv may no longer hold
        // it after setenv or unsetenv.
        if (const char* old = std::getenv(name)) previous = old;
        // A null value removes the variable for the test, which is not the same as setting it to
        // empty text.
        if (value) setenv(name, value, 1);
        else unsetenv(name);
    }
    ~ScopedEnv()
    {
        if (previous) setenv(name, previous->c_str(), 1);
        else unsetenv(name);
    }

private:
    // Kept as a pointer and read again in the destructor, so the text must outlive this object;
    // string literals do.
    const char* name;
    std::optional<std::string> previous;
};

// One constant sample value per language, so a single captured sample tells which recording was
// played.
constexpr int16_t English = 1000, German = 2000, Polish = 3000;

// A data folder in three languages: the base (English) and two language folders, each with its
// own banner texts and its own recording of the information dialog's voice, told apart by level.
class GameLanguageTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        folder.Enter();
        platform.hasAudio = true;
        WritePicture(folder, "strip", TgaImage(8, 4, TgaPixel { 255, 255, 255 }));
        folder.Write("data_demo/bitmaps/std_font.txt", "(gfxfile \"strip\") (height 4) (gridx 2) (gfxdata (char \"S\" 2))\n");
        folder.Write("data_demo/languages.txt", "(base \"en\" \"English\") (language \"de\" \"Deutsch\") (language \"pl\" \"Polski\")\n");
        folder.Write("data_demo/ascreen/comets-gameinfo.as", "voice: speech\\comets-gameinfo\n");
        WriteLanguage("", "Level %d", English);
        WriteLanguage("lang/de/", "Stufe %d", German);
        WriteLanguage("lang/pl/", "Poziom %d", Polish);
    }
    // The chosen language, the settings and the picture cache are shared by the whole process, so
    // they are reset here before the next test.
    void TearDown() override
    {
        StopSound();
        SetLanguage({});
        settings.language.clear();
        bitmapCache.Clear();
        EngineTest::TearDown();
    }

    // `inside` is a path prefix ending in a slash, or empty for the base language: "lang/de/"
    // gives data_demo/lang/de/bitmaps/texts.txt and data_demo/lang/de/sounds.vol.
    void WriteLanguage(const std::string& inside, const char* level, int16_t voiceLevel)
    {
        folder.Write("data_demo/" + inside + "bitmaps/texts.txt", std::string("(liLevel \"") + level + "\")\n");
        VolumeWriter sounds;
        // Every sample has the same value, so the position at which the voice is later read does
        // not matter as long as it lies inside the recording.
        sounds.Add("speech\\comets-gameinfo.wav", wav::Wav(wav::Format {}, wav::Pcm16(std::vector<int16_t>(2 * 1000, voiceLevel))));
        sounds.Save((folder / ("data_demo/" + inside + "sounds.vol")).string());
    }

    // What the player of that desktop and choice sees on the banner and hears from the dialog.
    struct Played {
        std::string banner;
        int16_t voice = 0;
    };
    Played Play(const char* lang, const char* chosen)
    {
        // LC_ALL and LC_MESSAGES take precedence over LANG, so both are removed to let `lang`
        // alone stand for the desktop's language.
        ScopedEnv all("LC_ALL", nullptr), messages("LC_MESSAGES", nullptr), desktop("LANG", lang);
        settings.language = chosen;
        // The language is chosen before the sound starts and the banner is built, so both are made
        // with the new choice in force.
        ChooseLanguage();
        EXPECT_TRUE(StartSound());
        Played played;
        LevelInfo banner;
        banner.ShowLevel(1);
        played.banner = banner.Message();
        ActiveScreen dialog;
        dialog.Load("comets-gameinfo");
        dialog.SpeakVoice();
        const size_t start = platform.audio->Pull(16);
        // Samples are interleaved, so 2 * 8 steps over eight frames to the left sample in the
        // middle of the 16 pulled.
        played.voice = platform.audio->captured[start + 2 * 8];
        // Sound and pictures are dropped here so that the next call, perhaps in another language,
        // does not reuse them.
        StopSound();
        bitmapCache.Clear();
        return played;
    }

    TempDir folder;
};

TEST_F(GameLanguageTest, TheDesktopOrTheLaunchersChoicePicksTheBannerAndTheVoice)
{
    // An empty choice follows the desktop. A desktop language outside the list (sv, C) gets the
    // base, while a chosen one outside it (fr) is passed over and the desktop's German holds.
    const struct {
        const char *lang, *chosen, *banner;
        int16_t voice;
    } cases[] = {
        {"de_DE.UTF-8", "", "Stufe 1", German},
        {"pl_PL.UTF-8", "", "Poziom 1", Polish},
        {"sv_SE.UTF-8", "", "Level 1", English},
        {"C", "", "Level 1", English},
        {"de_DE.UTF-8", "pl", "Poziom 1", Polish},
        {"pl_PL.UTF-8", "en", "Level 1", English},
        {"de_DE.UTF-8", "fr", "Stufe 1", German},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.lang) + " chosen '" + c.chosen + "'");
        const Played played = Play(c.lang, c.chosen);
        EXPECT_EQ(played.banner, c.banner);
        EXPECT_EQ(played.voice, c.voice);
    }
}

TEST_F(GameLanguageTest, WithoutTheListOfLanguagesTheDataPlaysAsItIs)
{
    // The language folders stay in place; without the list neither the German desktop nor the
    // chosen Polish leads to them.
    std::filesystem::remove(folder / "data_demo/languages.txt");
    const Played played = Play("de_DE.UTF-8", "pl");
    EXPECT_EQ(played.banner, "Level 1");
    EXPECT_EQ(played.voice, English);
}

TEST_F(GameLanguageTest, ALanguageWithoutVoicesOfItsOwnSpeaksWithTheBaseVoices)
{
    // The fallback works per resource: the banner still comes from the Polish texts.txt, and the
    // voice has the base level of 1000.
    std::filesystem::remove(folder / "data_demo/lang/pl/sounds.vol");
    const Played played = Play("pl_PL.UTF-8", "");
    EXPECT_EQ(played.banner, "Poziom 1");
    EXPECT_EQ(played.voice, English);
}

} // namespace
