#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include "games/autoplay.h"
#include "games/pipe/pipe_screen.h"
#include "resources/resource_path.h"
#include "shell/exception.h"
#include "shell/frame_loop.h"

using namespace plumber;

namespace {

struct Point {
    int x = 0, y = 0;
};

// The middles of the scene's patch buttons, by the kind each gives.
std::map<int, Point> PatchButtons(const std::string& scene)
{
    std::ifstream file(ResolveResource(ResourceKind::ActiveScreen, scene));
    std::map<int, Point> buttons;
    std::string line, proc, param;
    int sumX = 0, sumY = 0, points = 0;
    while (std::getline(file, line)) {
        if (line.starts_with(":ActiveArea")) proc.clear(), param.clear(), sumX = sumY = points = 0;
        if (line.starts_with("strProc: ")) proc = line.substr(9);
        if (line.starts_with("strParam: ")) param = line.substr(10);
        int px = 0, py = 0;
        if (std::sscanf(line.c_str(), "Point: %d,%d", &px, &py) == 2) sumX += px, sumY += py, ++points;
        if (line.starts_with(":End") && proc == "PipeProc" && points > 0) buttons[std::stoi(param)] = Point { sumX / points, sumY / points };
    }
    return buttons;
}

// The hole nearest to the piston that the mouse can still reach: its segment, or -1.
int64_t MostUrgentHole(const PipeGame& game)
{
    const int64_t first = game.position / game.level.segmentWidth;
    for (int64_t segment = first; segment < game.level.length; ++segment) {
        const int64_t x = game.SegmentCentre(segment);
        if (x < 10) break;
        if (x < PistonX && game.HoleAt(segment) != NoHole) return segment;
    }
    return -1;
}

class PipeAutoplayTest : public AutoplayTest {};

// The bot takes the patch for the hole nearest to the piston and clicks it onto the hole,
// aiming where the hole will be when the click is taken. It plays every level at each
// difficulty.
TEST_F(PipeAutoplayTest, TheBotWinsEveryLevelAtEachDifficulty)
{
    const char* const scenes[] = { "pipe-03", "pipe-05", "pipe-08" };
    for (int difficulty = 1; difficulty <= 3; ++difficulty) {
        SCOPED_TRACE("difficulty " + std::to_string(difficulty));
        dialogs.clear();
        settings.mapPieces[PipeScreen::MapPiece] = 0;
        const std::map<int, Point> buttons = PatchButtons(scenes[difficulty - 1]);
        ASSERT_EQ(static_cast<int>(buttons.size()), HoleKinds(difficulty));
        auto owned = std::make_unique<PipeScreen>(difficulty, 77u + difficulty);
        PipeScreen& screen = *owned;
        WatchDialogs(screen.Flow());

        int levelsSeen = 0, lastLevel = 0, mended = 0, holesSeen = 0;
        TestWindow().maxFrames = 60000;
        TestWindow().script = [&](int) {
            Clock().AdvanceTicks(1);
            if (ReleaseButton() || AnswerDialog()) return;
            const PipeGame& game = screen.Game();
            if (screen.Level() != lastLevel) lastLevel = screen.Level(), ++levelsSeen, holesSeen += game.HolesLeft();
            const int64_t segment = MostUrgentHole(game);
            if (segment < 0) return;
            const int kind = game.HoleAt(segment);
            if (game.patchInHand != kind) {
                const Point button = buttons.at(kind);
                Click(button.x, button.y);
                return;
            }
            const int nextSpeed = static_cast<int>(game.level.minSpeed
                + (static_cast<int64_t>(game.level.maxSpeed) - game.level.minSpeed) * game.position / game.totalLength);
            Click(static_cast<int>(game.SegmentCentre(segment)) + nextSpeed, 144);
            ++mended;
        };
        try {
            FrameLoop(std::move(owned), false);
        } catch (const Exception& error) {
            TestWindow().script = nullptr;
            FAIL() << error.Text();
        } catch (const ExceptionQuit&) {
            TestWindow().script = nullptr;
            FAIL() << "stuck on level " << lastLevel << "; dialogs: " << Dialogs();
        }
        TestWindow().script = nullptr;
        EXPECT_EQ(levelsSeen, 5);
        EXPECT_EQ(Dialogs(), "common-nextlevel common-nextlevel common-nextlevel common-nextlevel common-winner");
        EXPECT_EQ(mended, holesSeen) << "every hole mended at the first try";
        EXPECT_EQ(settings.mapPieces[PipeScreen::MapPiece], 1);
    }
}

} // namespace
