#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <utility>

#include "games/autoplay.h"
#include "games/twins/twins_screen.h"
#include "platform/virtual_keys.h"
#include "base/exception.h"
#include "shell/frame_loop.h"

using namespace twins;

namespace {

using Cell = std::pair<int, int>;

class TwinsAutoplayTest : public AutoplayTest {};

// The bot plays like a child with a good memory: it remembers every face it has seen, turns a
// pair it knows when there is one, and otherwise turns a card it has not seen yet, followed by
// the twin of that card if it remembers it.
TEST_F(TwinsAutoplayTest, TheBotWinsEveryLevel)
{
    constexpr int TicksPerFrame = 2;
    int levelsSeen = 0, lastLevel = 0, turns = 0;
    std::map<Cell, int> seen;
    PlayFromHub<TwinsScreen>('8', 0, [&](TwinsScreen& screen) {
        const TwinsGame& game = screen.Game();
        if (screen.Level() != lastLevel) lastLevel = screen.Level(), ++levelsSeen, seen.clear();
        stuckNote = "level " + std::to_string(lastLevel);
        if (game.Complete()) {
            Click(320, 470);
            return TicksPerFrame;
        }
        if (game.MismatchTimer() > 0) return TicksPerFrame;
        const TwinsLevel& level = game.Level();
        std::vector<Cell> covered;
        for (int column = 0; column < level.mapWidth; ++column) {
            for (int row = 0; row < level.mapHeight; ++row) {
                const TwinsCell& cell = game.At(column, row);
                if (!cell.covered) seen[{ column, row }] = cell.picture;
                else covered.push_back({ column, row });
            }
        }
        auto turn = [&](Cell cell) {
            int x = 0, y = 0;
            game.CellCorner(cell.first, cell.second, x, y);
            Click(x + level.cardWidth / 2, y + level.cardHeight / 2);
            ++turns;
            return TicksPerFrame;
        };
        auto known = [&](Cell cell) { return seen.count(cell) != 0; };
        auto twinOf = [&](int picture, Cell except) {
            for (const Cell& cell : covered) {
                if (cell != except && known(cell) && seen[cell] == picture) return cell;
            }
            return Cell { -1, -1 };
        };
        if (game.FirstCard() >= 0) {
            const Cell twin = twinOf(game.FirstCard(), { -1, -1 });
            if (twin.first >= 0) return turn(twin);
        } else {
            for (const Cell& cell : covered) {
                if (known(cell) && twinOf(seen[cell], cell).first >= 0) return turn(cell);
            }
        }
        for (const Cell& cell : covered) {
            if (!known(cell)) return turn(cell);
        }
        if (!covered.empty()) return turn(covered.front());
        return TicksPerFrame;
    });
    EXPECT_EQ(levelsSeen, 6);
    EXPECT_GT(turns, 0);
    ASSERT_FALSE(dialogs.empty());
    EXPECT_EQ(dialogs.front(), "twins-gameinfo");
    EXPECT_EQ(dialogs.back(), "common-winner") << Dialogs();
    EXPECT_EQ(settings.mapPieces[TwinsScreen::MapPiece], 1);
}

// Escape while a wrong pair shows ends the game at once; the next game takes the first
// click without waiting for the old pair to turn back.
TEST_F(TwinsAutoplayTest, EscapeDuringAWrongPairLeavesNothingForTheNextGame)
{
    for (int run = 0; run < 2; ++run) {
        auto owned = std::make_unique<TwinsScreen>();
        TwinsScreen& screen = *owned;
        int step = 0;
        bool turnedAtOnce = false;
        TestWindow().maxFrames = TestWindow().frames + 200;
        TestWindow().script = [&](int) {
            Clock().AdvanceTicks(1);
            if (ReleaseButton()) return;
            const TwinsGame& game = screen.Game();
            const TwinsLevel& level = game.Level();
            auto click = [&](int column, int row) {
                int x = 0, y = 0;
                game.CellCorner(column, row, x, y);
                Click(x + 5, y + 5);
            };
            if (run == 1) {
                if (step++ == 0) return click(0, 0);
                if (step == 2) turnedAtOnce = !game.At(0, 0).covered;
                // A key needs a poll up before it can be pressed again.
                TestWindow().QueueKey(vk::Escape, step % 2 == 1);
                return;
            }
            if (step == 0) return ++step, click(0, 0);
            if (step == 1) {
                // A card unlike the first one.
                for (int column = 0; column < level.mapWidth; ++column) {
                    for (int row = 0; row < level.mapHeight; ++row) {
                        if (game.At(column, row).picture != game.At(0, 0).picture) return ++step, click(column, row);
                    }
                }
            }
            if (step == 2 && game.MismatchTimer() > 0) {
                ++step;
                TestWindow().QueueKey(vk::Escape, true);
            }
        };
        try {
            FrameLoop(std::move(owned), true);
        } catch (const ExceptionQuit&) {
            TestWindow().script = nullptr;
            FAIL() << "run " << run << " did not end; step " << step;
        }
        TestWindow().QueueKey(vk::Escape, false);
        if (run == 0) EXPECT_EQ(step, 3) << "the game ended while the wrong pair showed";
        if (run == 1) EXPECT_TRUE(turnedAtOnce);
    }
    TestWindow().script = nullptr;
}

} // namespace
