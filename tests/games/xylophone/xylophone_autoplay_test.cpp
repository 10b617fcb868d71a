// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "audio/sound.h"
#include "base/exception.h"
#include "games/autoplay.h"
#include "support/built_game.h"
#include "games/xylophone/melody.h"
#include "games/xylophone/xylophone_screen.h"
#include "scene/active_area.h"
#include "shell/frame_loop.h"

using namespace xylophone;

namespace {

constexpr size_t FramesPerTick = 44100 / 30;

// A note the hand showed, and the tick (counted from the start) in which it was shown.
struct Shown {
    int tick;
    int note;
    bool operator==(const Shown&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Shown& shown) { return out << NoteName(shown.note) << "@" << shown.tick; }

// The demonstration of a melody clicked in tick `clickTick`: one entry a tick, a pause of n
// holding the next entry back n ticks.
std::vector<Shown> Demonstration(const std::vector<int>& melody, int clickTick)
{
    std::vector<Shown> shown;
    int tick = clickTick + 1;
    for (int entry : melody) {
        if (IsPause(entry)) {
            tick += PauseTicks(entry);
            continue;
        }
        shown.push_back({ tick, entry });
        ++tick;
    }
    return shown;
}

class XylophoneAutoplayTest : public AutoplayTest {
protected:
    void SetUp() override
    {
        AutoplayTest::SetUp();
        platform.hasAudio = true;
        ASSERT_TRUE(StartSound());
    }
    void TearDown() override
    {
        StopSound();
        AutoplayTest::TearDown();
    }
};

// From the playroom the bot plays every song card: it watches the demonstration (each note at
// its tick), then practises the song, striking each note the hand shows (by mouse on the bar,
// or by one of the bar's keys), sees the song start again 80 ticks after its last note, and
// goes on to the next card; the songs together teach every bar. At the end it plays freely and
// leaves with Escape.
TEST_F(XylophoneAutoplayTest, TheBotLearnsEverySong)
{
    // The keys of each bar the bot uses in turn with the mouse.
    const int keys[NoteCount][2] = {
        { vk::Digit(1), vk::Letter('Z') }, { vk::Digit(2), vk::Letter('W') }, { vk::Digit(3), vk::Letter('D') },
        { vk::Digit(4), vk::Letter('V') }, { vk::Digit(5), vk::Letter('T') }, { vk::Digit(6), vk::Letter('H') },
        { vk::Digit(7), vk::Letter('M') }, { vk::Digit(8), vk::Comma },
    };
    enum Phase { Choosing, Watching, Practising, FreePlaying, Leaving };
    Phase phase = Choosing;
    std::vector<std::string> songs;
    size_t song = 0;
    int clickTick = 0, lastShownTick = -1, strikes = 0, keyHeld = -1, freeNotes = 0;
    std::vector<int> melody;
    std::vector<Shown> demonstrated, practised;
    std::vector<std::string> learned;
    std::set<int> practisedNotes;
    bool heardEveryNote = true;

    PlayFromHub<XylophoneScreen>('A', 0, [&](XylophoneScreen& screen) {
        platform.audio->Pull(FramesPerTick);
        if (keyHeld >= 0) {
            TestWindow().QueueKey(keyHeld, false);
            keyHeld = -1;
            return 1;
        }
        const XylophoneGame& game = screen.Game();
        const int done = static_cast<int>(ticks);
        // The tick in which the hand's note was shown, from how far the hand has come down.
        const int shownTick = game.targetNote >= 0 ? done - (HandTicks - 1 - game.handTimer) : -1;
        const bool newlyShown = game.targetNote >= 0 && game.handTimer > 0 && shownTick != lastShownTick;
        if (newlyShown) lastShownTick = shownTick;
        stuckNote = "song " + std::to_string(song) + ", phase " + std::to_string(phase);

        if (songs.empty()) {
            for (int i = 0; i < screen.Scene().ObjectCount(); ++i) {
                const SceneObject& object = *screen.Scene().Object(i);
                if (object.ProcName() == "MusicProc" && object.Param() != "NONE") songs.push_back(object.Param());
            }
        }
        int x = 0, y = 0;
        switch (phase) {
        case Choosing:
            if (song == songs.size()) {
                EXPECT_TRUE(AreaCentre(screen.Scene(), "MusicProc", "NONE", x, y));
                Click(x, y);
                phase = FreePlaying;
                break;
            }
            melody = LoadMelody(songs[song]);
            EXPECT_TRUE(AreaCentre(screen.Scene(), "MusicProc", songs[song], x, y));
            Click(x, y);
            clickTick = done + 1;
            demonstrated.clear();
            practised.clear();
            strikes = 0;
            phase = Watching;
            break;
        case Watching:
            if (newlyShown) {
                demonstrated.push_back({ shownTick, game.targetNote });
                heardEveryNote = heardEveryNote && screen.NoteSound(game.targetNote).IsPlaying();
            }
            if (game.mode == Mode::Practice) {
                // The first note right after the click; from there every note at its tick.
                EXPECT_FALSE(demonstrated.empty());
                if (demonstrated.empty()) return 1;
                EXPECT_LE(demonstrated.front().tick - clickTick, 2) << songs[song];
                clickTick = demonstrated.front().tick - 1;
                EXPECT_EQ(demonstrated, Demonstration(melody, clickTick)) << songs[song];
                phase = Practising;
            }
            break;
        case Practising: {
            if (newlyShown) practised.push_back({ shownTick, game.targetNote });
            if (newlyShown) practisedNotes.insert(game.targetNote);
            const std::vector<Shown> demo = Demonstration(melody, clickTick);
            if (practised.size() > demo.size()) {
                // The song started again: 80 ticks after its last note was shown.
                EXPECT_EQ(practised.back().note, demo.front().note) << songs[song];
                EXPECT_EQ(practised.back().tick, practised[demo.size() - 1].tick + RestartTicks) << songs[song];
                EXPECT_EQ(practised.front().tick, demo.back().tick + RestartTicks) << songs[song];
                for (size_t i = 0; i < demo.size(); ++i) EXPECT_EQ(practised[i].note, demo[i].note) << songs[song] << " " << i;
                learned.push_back(songs[song]);
                ++song;
                phase = Choosing;
                break;
            }
            if (game.targetNote < 0) break;
            // The awaited bar: by mouse or by key, in turn.
            if (strikes++ % 2 == 0) {
                EXPECT_TRUE(AreaCentre(screen.Scene(), "CymbalAreaProc", std::to_string(game.targetNote + 1), x, y));
                Click(x, y);
            } else {
                keyHeld = keys[game.targetNote][strikes / 2 % 2];
                TestWindow().QueueKey(keyHeld, true);
            }
            break;
        }
        case FreePlaying:
            EXPECT_EQ(game.mode, Mode::FreePlay);
            EXPECT_EQ(game.targetNote, -1);
            if (freeNotes < NoteCount) {
                keyHeld = keys[freeNotes][0];
                TestWindow().QueueKey(keyHeld, true);
                ++freeNotes;
                break;
            }
            TestWindow().QueueKey(vk::Escape, true);
            phase = Leaving;
            break;
        case Leaving:
            break;
        }
        return 1;
    }, 40000);
    EXPECT_GE(songs.size(), 6u);
    EXPECT_EQ(learned, songs);
    EXPECT_EQ(phase, Leaving);
    EXPECT_TRUE(heardEveryNote) << "each demonstrated note sounds";
    EXPECT_EQ(practisedNotes.size(), static_cast<size_t>(NoteCount)) << "some bar is in no song, so no song teaches it";
    ASSERT_FALSE(dialogs.empty());
    EXPECT_EQ(dialogs.front(), "xylophone-gameinfo");
}

// A scene that lacks the bar of a note the song shows: the game goes on without the hand
// instead of reaching for an area that is not there.
TEST_F(XylophoneAutoplayTest, ASceneWithoutTheShownBarShowsNoHand)
{
    namespace fs = std::filesystem;
    const fs::path built = BuiltGameDir() / "data_demo";
    fs::remove(folder / "data_demo");
    fs::create_directories(folder / "data_demo" / "ascreen");
    fs::create_directory_symlink(built / "bitmaps", folder / "data_demo" / "bitmaps");
    fs::create_symlink(built / "sounds.vol", folder / "data_demo" / "sounds.vol");
    fs::create_symlink(built / "tracks.vol", folder / "data_demo" / "tracks.vol");
    folder.Write("data_demo/music/sol.mel", "#do #sol #do");
    folder.Write("data_demo/ascreen/xylophone.as",
                 ":ActiveArea\nstrName: DO\nstrProc: CymbalAreaProc\nstrParam: 1\n"
                 "Point: 0,200\nPoint: 100,200\nPoint: 100,400\nPoint: 0,400\n:End\n"
                 ":ActiveArea\nstrName: song\nstrProc: MusicProc\nstrParam: sol\n"
                 "Point: 0,0\nPoint: 100,0\nPoint: 100,100\nPoint: 0,100\n:End\n");
    auto owned = std::make_unique<XylophoneScreen>();
    XylophoneScreen& screen = *owned;
    int frame = 0;
    bool solShown = false, handWithoutBar = false;
    TestWindow().maxFrames = 2000;
    TestWindow().script = [&](int) {
        Clock().AdvanceTicks(1);
        ReleaseButton();
        ++frame;
        if (frame == 2) Click(50, 50);
        const XylophoneGame& game = screen.Game();
        if (game.targetNote == 4) {
            solShown = true;
            handWithoutBar = handWithoutBar || screen.HandArea() != nullptr;
        }
        if (game.mode == Mode::Practice) TestWindow().QueueKey(vk::Escape, true);
    };
    try {
        FrameLoop(std::move(owned), true);
    } catch (const Exception& error) {
        ADD_FAILURE() << error.Text();
    } catch (const ExceptionQuit&) {
        ADD_FAILURE() << "the game did not end";
    }
    TestWindow().script = nullptr;
    EXPECT_TRUE(solShown);
    EXPECT_FALSE(handWithoutBar);
}

} // namespace
