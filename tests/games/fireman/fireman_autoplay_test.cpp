#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "games/autoplay.h"
#include "games/fireman/fireman_screen.h"
#include "base/exception.h"
#include "graphics/bitmap.h"
#include "shell/game_timer.h"

using namespace fireman;

namespace {

// The middle of a window, well inside its area.
constexpr int WindowMiddleX = 36, WindowMiddleY = 53;

class FiremanAutoplayTest : public AutoplayTest, public ::testing::WithParamInterface<int> {};

// The bot clicks a burning window as soon as it sees one and never clicks anywhere else, so it
// wastes no charge; between fires it lets the time run up to the next one.
TEST_P(FiremanAutoplayTest, TheBotWinsEveryLevel)
{
    const int difficulty = GetParam();
    int levelsSeen = 0, lastLevel = 0, firstLevel = 0;
    std::string levels;
    PlayFromHub<FiremanScreen>('5', difficulty, [&](FiremanScreen& screen) {
        const FiremanGame& game = screen.Game();
        if (screen.Level() != lastLevel) {
            lastLevel = screen.Level(), ++levelsSeen;
            if (firstLevel == 0) firstLevel = lastLevel;
            levels += " " + std::to_string(lastLevel);
        }
        stuckNote = "levels" + levels + ", " + std::to_string(game.level.togo) + " fires to go";
        int ahead = GameTimer::MaxTicksPerFrame;
        for (int i = 0; i < game.Firecount(); ++i) {
            const Fire& fire = game.fires[i];
            if (fire.state == FireState::Burning && !game.Ending()) {
                Click(WindowPositions[fire.window].x + WindowMiddleX, WindowPositions[fire.window].y + WindowMiddleY);
                return 1;
            }
            if (fire.state == FireState::Waiting) ahead = std::clamp(fire.timer - 1, 1, ahead);
            if (fire.state == FireState::Dying) ahead = 1;
        }
        return ahead;
    }, 100000);
    EXPECT_EQ(firstLevel, FirstLevel(difficulty));
    EXPECT_EQ(levelsSeen, 4) << "levels" << levels;
    ASSERT_FALSE(dialogs.empty());
    EXPECT_EQ(dialogs.front(), "fireman-gameinfo");
    EXPECT_EQ(dialogs.back(), "common-winner") << Dialogs();
    EXPECT_EQ(Dialogs().find("common-gameover"), std::string::npos) << "the bot lost a level: " << Dialogs();
    EXPECT_EQ(settings.mapPieces[FiremanScreen::MapPiece], 1);
    // Back in the playroom the pointer is the hub's again (over a poster it is "mouse_go").
    EXPECT_FALSE(SameNameIgnoringCase(CurrentGameCursor()->Name(), "fireman\\exting")) << "the extinguisher is put away";
}

INSTANTIATE_TEST_SUITE_P(Difficulties, FiremanAutoplayTest, ::testing::Values(1, 2, 3));

} // namespace
