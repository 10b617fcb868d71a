// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "audio/music_player.h"
#include "audio/sound.h"
#include "games/autoplay.h"
#include "games/domino/domino_screen.h"
#include "platform/virtual_keys.h"

using namespace domino;

namespace {

// The game from the playroom with sound and music over the built data.
class DominoScreenTest : public GameWithSoundTest {
protected:
    void SetUp() override
    {
        GameWithSoundTest::SetUp();
        ASSERT_NE(CurrentMusicPlayer(), nullptr);
    }

};

// The engineer's tune plays; Pause does not stop this puzzle; Escape while a piece hangs at the
// mouse ends the game at once, and every picture goes back.
TEST_F(DominoScreenTest, PauseIsNoPauseAndEscapeEndsTheGameWhileAPieceIsCarried)
{
    int step = 0;
    std::string musicInGame;
    bool droppedAfterPause = false;
    PlayFromHub<DominoScreen>('4', 0, [&](DominoScreen& screen) {
        const DominoGame& game = screen.Game();
        switch (step++) {
        case 0:
            musicInGame = CurrentMusicPlayer()->NextTrack();
            Click(20, 20);
            break;
        case 1: break;
        case 2: TestWindow().QueueKey(vk::Pause, true); break;
        case 3:
            TestWindow().QueueKey(vk::Pause, false);
            EXPECT_EQ(game.dragged, 0);
            Click(380, 200);
            break;
        case 4: break;
        case 5:
            droppedAfterPause = game.dragged < 0 && game.level.pieces[0].state == OnSite;
            Click(60, 20);
            break;
        case 6: break;
        case 7:
            EXPECT_EQ(game.dragged, 1);
            TestWindow().QueueKey(vk::Escape, true);
            break;
        default: break;
        }
        return 1;
    }, 2000);
    EXPECT_EQ(musicInGame, "engineer.mp3");
    EXPECT_TRUE(droppedAfterPause);
    EXPECT_EQ(step, 8) << "the game ended in the tick of the Escape: no frame of it came after";
    EXPECT_EQ(dialogs.size(), 1u) << Dialogs();
}

// On a touch screen the finger drags a piece from the tray onto the road and lets go: one pick-up
// and one drop, where the finger left the screen. Taps are clicks: one picks a piece up and leaves
// it at the finger, the next puts it down.
TEST_F(DominoScreenTest, AFingerDragsAPieceOntoTheRoad)
{
    using Kind = WindowEvent::Kind;
    int frame = 0;
    std::vector<int> carried; // game.dragged each time it changed
    int afterDrag = InTray, afterTaps = Dragged;
    PlayFromHub<DominoScreen>('4', 0, [&](DominoScreen& screen) {
        const DominoGame& game = screen.Game();
        if (carried.empty() || carried.back() != game.dragged) carried.push_back(game.dragged);
        const int move = frame - 1;
        if (frame == 0) {
            TestWindow().QueueTouch(Kind::TouchDown, 20, 20);
        } else if (move < 6) {
            TestWindow().QueueTouch(Kind::TouchMove, 20 + 60 * (move + 1), 20 + 30 * (move + 1));
        } else if (move == 6) {
            TestWindow().QueueTouch(Kind::TouchUp, 380, 200);
        } else if (move == 8) {
            afterDrag = game.level.pieces[0].state;
            // A tap picks the second piece up, another puts it back.
            TestWindow().QueueTouch(Kind::TouchDown, 60, 20);
            TestWindow().QueueTouch(Kind::TouchUp, 60, 20);
        } else if (move == 10) {
            EXPECT_EQ(game.dragged, 1) << "a tap picks the piece up and leaves it at the finger";
            TestWindow().QueueTouch(Kind::TouchDown, 60, 20);
            TestWindow().QueueTouch(Kind::TouchUp, 60, 20);
        } else if (move == 12) {
            afterTaps = game.level.pieces[1].state;
            TestWindow().QueueKey(vk::Escape, true);
        }
        ++frame;
        return 1;
    }, 2000);
    EXPECT_EQ(afterDrag, OnSite);
    EXPECT_EQ(carried, (std::vector<int> { -1, 0, -1, 1, -1 }));
    EXPECT_EQ(afterTaps, InTray);
}

// Declining the next level plays the same one again from its file: the pieces are back in the
// tray and the road is open again.
TEST_F(DominoScreenTest, DecliningTheNextLevelPlaysTheSameLevelAgain)
{
    auto owned = std::make_unique<DominoScreen>();
    DominoScreen& screen = *owned;
    std::vector<std::string> asked;
    screen.Flow().runDialog = [&](const char* scene) {
        asked.push_back(scene);
        return 2;
    };
    // Level 1: two straights in the tray close the gaps of the road in column 9.
    const std::pair<int, int> clicks[] = { { 20, 20 }, { 380, 200 }, { 60, 20 }, { 380, 360 }, { 320, 240 } };
    size_t next = 0;
    bool replayed = false;
    int framesAfter = 0;
    TestWindow().maxFrames = 400;
    TestWindow().script = [&](int) {
        Clock().AdvanceTicks(1);
        if (ReleaseButton()) return;
        const DominoGame& game = screen.Game();
        if (next < std::size(clicks)) {
            const auto [x, y] = clicks[next++];
            Click(x, y);
            return;
        }
        // A few frames after the dialog, the reloaded level has had its ticks.
        if (!asked.empty() && !replayed && ++framesAfter == 4) {
            replayed = true;
            EXPECT_EQ(screen.Level(), 1);
            EXPECT_EQ(game.state, DominoGame::Playing);
            EXPECT_EQ(game.level.pieces[0].state, InTray);
            EXPECT_EQ(game.road.endRow, 3) << "the road ends before the first gap again";
            TestWindow().QueueKey(vk::Escape, true);
        }
    };
    FrameLoop(std::move(owned), true);
    EXPECT_TRUE(replayed);
    EXPECT_EQ(asked, std::vector<std::string> { "common-nextlevel" });
}

} // namespace
