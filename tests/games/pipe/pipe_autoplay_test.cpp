#include <gtest/gtest.h>

#include <string>

#include "games/autoplay.h"
#include "games/pipe/pipe_screen.h"

using namespace plumber;

namespace {

// The hole nearest to the piston that the mouse can still reach: its segment, or -1.
int64_t MostUrgentHole(const PipeGame& game)
{
    for (int64_t segment = game.position / game.level.segmentWidth; segment < game.level.length; ++segment) {
        const int64_t x = game.SegmentCentre(segment);
        if (x < 10) break;
        if (x < PistonX && game.HoleAt(segment) != NoHole) return segment;
    }
    return -1;
}

// The speed of the coming tick: the pipe moves before a click is taken.
int NextSpeed(const PipeGame& game)
{
    return static_cast<int>(game.level.minSpeed + (static_cast<int64_t>(game.level.maxSpeed) - game.level.minSpeed) * game.position / game.totalLength);
}

class PipeAutoplayTest : public AutoplayTest, public ::testing::WithParamInterface<int> {};

// The bot takes the patch for the hole nearest to the piston and clicks it onto the hole,
// aiming where the hole will be when the click is taken.
TEST_P(PipeAutoplayTest, TheBotWinsEveryLevel)
{
    const int difficulty = GetParam();
    int levelsSeen = 0, lastLevel = 0, clicksOnHoles = 0, holesSeen = 0;
    PlayFromHub<PipeScreen>('D', difficulty, [&](PipeScreen& screen) {
        const PipeGame& game = screen.Game();
        if (screen.Level() != lastLevel) lastLevel = screen.Level(), ++levelsSeen, holesSeen += game.HolesLeft();
        stuckNote = "level " + std::to_string(lastLevel) + " at " + std::to_string(game.position);
        EXPECT_EQ(game.holeKinds, HoleKinds(difficulty));
        const int64_t segment = MostUrgentHole(game);
        if (segment < 0) return 2;
        const int kind = game.HoleAt(segment);
        if (game.patchInHand != kind) {
            int x = 0, y = 0;
            if (AreaCentre(screen.Scene(), "PipeProc", std::to_string(kind), x, y)) Click(x, y);
            else ADD_FAILURE() << "no patch button for kind " << kind;
            return 1;
        }
        Click(static_cast<int>(game.SegmentCentre(segment)) + NextSpeed(game), 144);
        ++clicksOnHoles;
        return 1;
    }, 20000);
    EXPECT_EQ(levelsSeen, 5);
    EXPECT_EQ(Dialogs(), "pipe-gameinfo difficulty common-nextlevel common-nextlevel common-nextlevel common-nextlevel common-winner");
    EXPECT_EQ(clicksOnHoles, holesSeen) << "every hole mended at the first try";
    EXPECT_EQ(settings.mapPieces[PipeScreen::MapPiece], 1);
}

INSTANTIATE_TEST_SUITE_P(EveryDifficulty, PipeAutoplayTest, ::testing::Values(1, 2, 3));

} // namespace
