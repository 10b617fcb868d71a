// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "games/autoplay.h"
#include "games/domino/domino_bot.h"
#include "games/domino/domino_screen.h"

using namespace domino;

namespace {

class DominoAutoplayTest : public AutoplayTest {};

// The bot (domino_bot.h) lays the road of every level; each level gives its background back.
TEST_F(DominoAutoplayTest, TheBotWinsEveryLevel)
{
    domino_bot::Bot bot;
    PlayFromHub<DominoScreen>('4', 0, [&](DominoScreen& screen) { return bot.Frame(screen, *this); });
    EXPECT_EQ(bot.backgroundsKept, "");
    EXPECT_EQ(bot.levelsSeen, 6);
    ASSERT_FALSE(dialogs.empty());
    EXPECT_EQ(dialogs.front(), "domino-gameinfo");
    EXPECT_EQ(dialogs.back(), "common-winner") << Dialogs();
    EXPECT_EQ(settings.mapPieces[DominoScreen::MapPiece], 1);
}

// Hands that land the bot's first presses on other spots, as a child's hand slips.
class SlippingHands : public BotHands {
public:
    SlippingHands(BotHands& window, std::vector<std::pair<int, int>> spots) : window(window), spots(std::move(spots)) {}

    void QueueMouseMove(int x, int y) override
    {
        if (next < spots.size()) x = spots[next].first, y = spots[next].second;
        window.QueueMouseMove(x, y);
    }
    void QueueButton(WindowEvent::Button button, bool down, int x, int y) override
    {
        if (down && next < spots.size()) x = spots[next].first, y = spots[next].second, ++next;
        window.QueueButton(button, down, x, y);
    }
    void QueueKey(int key, bool down) override { window.QueueKey(key, down); }

private:
    BotHands& window;
    std::vector<std::pair<int, int>> spots;
    size_t next = 0;
};

// A slipped hand on the first level leaves a road that cannot be finished as things lie, but
// every piece can be lifted again: the bot goes on from there and still wins every level.
// The first level has two long upright pieces in the tray, at (0, 0) and (1, 0), and lays four
// on the site in column 9, rows 0, 2, 6 and 10.
TEST_F(DominoAutoplayTest, TheBotWinsAfterAPieceIsLaidWrong)
{
    const auto at = [](int column, int row) { return std::pair { column * CellSize + CellSize / 2, row * CellSize + CellSize / 2 }; };
    // A long upright piece is laid by its middle, the line between its two cells.
    const auto lay = [](int column, int row) { return std::pair { column * CellSize + CellSize / 2, (row + 1) * CellSize }; };
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> slips;
    };
    const Case cases[] = {
        { "a tray piece laid at the top of the first site column, where the road would start", { at(0, 0), lay(4, 0) } },
        { "both tray pieces laid off the road", { at(0, 0), lay(4, 0), at(1, 0), lay(11, 3) } },
        { "a piece the level laid taken into the tray", { at(9, 0), lay(2, 0) } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dialogs.clear();
        for (int& piece : settings.mapPieces) piece = 0;
        domino_bot::Bot bot;
        SlippingHands hands(*this, c.slips);
        PlayFromHub<DominoScreen>('4', 0, [&](DominoScreen& screen) {
            const int ticks = bot.Frame(screen, hands);
            // The release of a click is the harness's to send.
            buttonDown = std::exchange(hands.buttonDown, false) || buttonDown;
            stuckNote = hands.stuckNote;
            return ticks;
        });
        EXPECT_EQ(bot.levelsSeen, 6);
        EXPECT_EQ(dialogs.back(), "common-winner") << Dialogs();
        if (HasFatalFailure()) return;
    }
}

} // namespace
