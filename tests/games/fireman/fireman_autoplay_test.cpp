#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "games/autoplay.h"
#include "games/fireman/fireman_screen.h"
#include "shell/exception.h"
#include "shell/frame_loop.h"
#include "shell/game_timer.h"

using namespace fireman;

namespace {

// The middle of a window, well inside its area.
constexpr int WindowMiddleX = 36, WindowMiddleY = 53;

class FiremanAutoplayTest : public AutoplayTest {};

// The bot clicks a burning window as soon as it sees one and never clicks anywhere else, so it
// wastes no charge; between fires it lets the time run up to the next one.
TEST_F(FiremanAutoplayTest, TheBotWinsEveryLevelAtEachDifficulty)
{
    for (int difficulty : { 1, 2, 3 }) {
        SCOPED_TRACE("difficulty " + std::to_string(difficulty));
        dialogs.clear();
        for (int& piece : settings.mapPieces) piece = 0;
        auto owned = std::make_unique<FiremanScreen>(difficulty);
        FiremanScreen& screen = *owned;
        WatchDialogs(screen.Flow());
        int levelsSeen = 0, lastLevel = 0, firstLevel = 0, fires = 0;
        std::string levels;
        long long ticks = 0;
        TestWindow().maxFrames = 60000;
        TestWindow().script = [&](int) {
            if (ReleaseButton() || AnswerDialog()) {
                Clock().AdvanceTicks(1);
                ++ticks;
                return;
            }
            const FiremanGame& game = screen.Game();
            if (screen.Level() != lastLevel) {
                lastLevel = screen.Level(), ++levelsSeen;
                if (firstLevel == 0) firstLevel = lastLevel;
                levels += " " + std::to_string(lastLevel);
            }
            int ahead = GameTimer::MaxTicksPerFrame;
            for (int i = 0; i < game.Firecount(); ++i) {
                const Fire& fire = game.fires[i];
                if (fire.state == FireState::Burning && !game.Ending()) {
                    Click(WindowPositions[fire.window].x + WindowMiddleX, WindowPositions[fire.window].y + WindowMiddleY);
                    ++fires;
                    ahead = 1;
                    break;
                }
                if (fire.state == FireState::Waiting) ahead = std::clamp(fire.timer - 1, 1, ahead);
                if (fire.state == FireState::Dying) ahead = 1;
            }
            Clock().AdvanceTicks(ahead);
            ticks += ahead;
        };
        try {
            FrameLoop(std::move(owned), true);
        } catch (const Exception& error) {
            TestWindow().script = nullptr;
            FAIL() << error.Text();
        } catch (const ExceptionQuit&) {
            TestWindow().script = nullptr;
            FAIL() << "stuck after " << ticks << " ticks; levels" << levels << "; dialogs: " << Dialogs();
        }
        TestWindow().script = nullptr;
        EXPECT_EQ(firstLevel, FirstLevel(difficulty));
        EXPECT_EQ(levelsSeen, 4) << "levels" << levels;
        ASSERT_FALSE(dialogs.empty());
        EXPECT_EQ(dialogs.back(), "common-winner") << Dialogs();
        EXPECT_EQ(Dialogs().find("common-gameover"), std::string::npos) << "the bot lost a level: " << Dialogs();
        EXPECT_EQ(settings.mapPieces[FiremanScreen::MapPiece], 1);
    }
}

} // namespace
