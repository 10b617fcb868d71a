#include <gtest/gtest.h>

#include <string>

#include "games/autoplay.h"
#include "games/sky/sky_screen.h"
#include "scene/active_area.h"
#include "shell/game_timer.h"

using namespace sky;

namespace {

class SkyAutoplayTest : public AutoplayTest {};

// The bot asks for help once at the start of each level, then clicks the stars in order, waits
// for the figure to appear and clicks on to the next level.
TEST_F(SkyAutoplayTest, TheBotJoinsEveryFigure)
{
    int lastLevel = 0, levelsSeen = 0, helpAsked = 0, numbersSaid = 0;
    bool helpClicked = false;
    PlayFromHub<SkyScreen>('2', 0, [&](SkyScreen& screen) {
        const SkyGame& game = screen.Game();
        if (screen.Level() != lastLevel) lastLevel = screen.Level(), ++levelsSeen, helpClicked = false;
        stuckNote = "level " + std::to_string(lastLevel) + ", star " + std::to_string(game.next + 1);
        if (game.helpTimer != 0) ++numbersSaid;
        switch (game.state) {
        case State::Playing: {
            if (!helpClicked) {
                helpClicked = true;
                ++helpAsked;
                Click(screen.HelpArea().CentreX(), screen.HelpArea().CentreY());
                return 1;
            }
            const Star& star = game.level.stars[static_cast<size_t>(game.next)];
            Click(star.x, star.y);
            return 1;
        }
        case State::Revealing:
            return 4;
        case State::Complete:
            Click(screen.MainArea().CentreX(), screen.MainArea().CentreY());
            return 1;
        }
        return 1;
    });
    EXPECT_EQ(levelsSeen, 6);
    EXPECT_EQ(helpAsked, 6);
    EXPECT_GT(numbersSaid, 0) << "help never showed a number";
    ASSERT_FALSE(dialogs.empty());
    EXPECT_EQ(dialogs.front(), "sky-gameinfo");
    EXPECT_EQ(dialogs.back(), "common-winner") << Dialogs();
    EXPECT_EQ(settings.mapPieces[SkyScreen::MapPiece], 1);
}

} // namespace
