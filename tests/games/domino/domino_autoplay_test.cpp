// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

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

} // namespace
