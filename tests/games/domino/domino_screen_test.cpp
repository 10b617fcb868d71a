#include <gtest/gtest.h>

#include <string>

#include "audio/music_player.h"
#include "audio/sound.h"
#include "games/autoplay.h"
#include "games/domino/domino_screen.h"
#include "platform/virtual_keys.h"

using namespace domino;

namespace {

// The game from the playroom with sound and music over the built data.
class DominoScreenTest : public AutoplayTest {
protected:
    void SetUp() override
    {
        AutoplayTest::SetUp();
        platform.hasAudio = true;
        ASSERT_TRUE(StartSound());
        CreateMusicPlayer(MusicPlayer::Options { false });
        ASSERT_NE(CurrentMusicPlayer(), nullptr);
    }

    void TearDown() override
    {
        DestroyMusicPlayer();
        StopSound();
        AutoplayTest::TearDown();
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
    EXPECT_EQ(step, 9) << "the game ended in the tick of the Escape";
    EXPECT_EQ(dialogs.size(), 1u) << Dialogs();
}

} // namespace
