// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <string>

#include "audio/music_player.h"
#include "audio/sound.h"
#include "games/autoplay.h"
#include "games/jigsaw/jigsaw_bot.h"
#include "games/jigsaw/jigsaw_screen.h"
#include "platform/virtual_keys.h"

using namespace jigsaw;

namespace {

class JigsawAutoplayTest : public GameWithSoundTest {};

// At each difficulty the bot (jigsaw_bot.h) completes every picture; once, at the start, it
// clicks the little picture, which changes the picture.
TEST_F(JigsawAutoplayTest, TheBotCompletesEveryPictureAtEveryDifficulty)
{
    struct Case {
        int difficulty;
        int firstLevel;
    };
    const Case cases[] = { { 1, 1 }, { 2, 3 }, { 3, 5 } };
    for (const Case& c : cases) {
        SCOPED_TRACE("difficulty " + std::to_string(c.difficulty));
        for (int& piece : settings.mapPieces) piece = 0;
        dialogs.clear();
        jigsaw_bot::Bot bot;
        PlayFromHub<JigsawScreen>('C', c.difficulty, [&](JigsawScreen& screen) { return bot.Frame(screen, *this); }, 40000);
        EXPECT_EQ(bot.firstLevelSeen, c.firstLevel);
        EXPECT_EQ(bot.levelsSeen, LevelCount);
        EXPECT_EQ(bot.completed, LevelCount);
        EXPECT_EQ(bot.pictureAfter, (bot.pictureBefore + 1) % PictureCount) << "the little picture changes the picture";
        ASSERT_FALSE(dialogs.empty());
        EXPECT_EQ(dialogs.front(), "jigsaw-gameinfo");
        EXPECT_EQ(dialogs.back(), "common-winner") << Dialogs();
        EXPECT_EQ(settings.mapPieces[JigsawScreen::MapPiece], 1);
        if (HasFatalFailure()) return;
    }
}

// A child's hand that slips drops every piece of the first level one cell on from its own, so
// the tray runs empty with no piece where it belongs; the pieces on the board can still be
// swapped, and the bot goes on from there and completes every picture.
TEST_F(JigsawAutoplayTest, TheBotCompletesThePictureAfterPiecesWereDroppedWrong)
{
    jigsaw_bot::Bot bot;
    int slips = 0;
    bool trayRanEmpty = false;
    PlayFromHub<JigsawScreen>('C', 1, [&](JigsawScreen& screen) {
        const Puzzle& puzzle = screen.Game();
        const Layout& layout = puzzle.layout;
        const bool slipping = screen.Level() == 1 && puzzle.draggedPiece >= 0 && puzzle.draggedPiece == puzzle.trayPiece;
        if (!slipping) {
            if (screen.Level() == 1 && slips > 0 && puzzle.trayPiece < 0) trayRanEmpty = true;
            return bot.Frame(screen, *this);
        }
        const int wrong = (puzzle.draggedPiece + 1) % layout.Cells();
        Click(layout.CellX(wrong) + layout.cellWidth / 2, layout.CellY(wrong) + layout.cellHeight / 2);
        ++slips;
        return 1;
    }, 40000);
    EXPECT_EQ(slips, Layout::ForLevel(1).Cells());
    EXPECT_TRUE(trayRanEmpty);
    EXPECT_EQ(bot.completed, LevelCount);
    ASSERT_FALSE(dialogs.empty());
    EXPECT_EQ(dialogs.back(), "common-winner") << Dialogs();
}

// Escape ends the jigsaw at once, with a piece in hand or with the picture complete.
TEST_F(JigsawAutoplayTest, EscapeEndsTheGameAtAnyMoment)
{
    for (const bool whenComplete : { false, true }) {
        SCOPED_TRACE(whenComplete ? "complete" : "dragging");
        dialogs.clear();
        bool escaped = false;
        int framesAfter = 0;
        std::string trackInGame;
        PlayFromHub<JigsawScreen>('C', 1, [&](JigsawScreen& screen) {
            const Puzzle& puzzle = screen.Game();
            const Layout& layout = puzzle.layout;
            if (escaped) {
                ++framesAfter;
                return 1;
            }
            trackInGame = NextTrack();
            const bool moment = whenComplete ? puzzle.complete : puzzle.draggedPiece >= 0;
            if (moment) {
                TestWindow().QueueKey(vk::Escape, true);
                TestWindow().QueueKey(vk::Escape, false);
                escaped = true;
            } else if (puzzle.draggedPiece >= 0) {
                const int cell = puzzle.draggedPiece;
                Click(layout.CellX(cell) + layout.cellWidth / 2, layout.CellY(cell) + layout.cellHeight / 2);
            } else if (puzzle.trayPiece >= 0) {
                Click(layout.tray.left + layout.cellWidth / 2, layout.tray.top + layout.cellHeight / 2);
            }
            return 1;
        });
        EXPECT_TRUE(escaped);
        EXPECT_EQ(trackInGame, "jigsaw");
        EXPECT_LE(framesAfter, 1) << "the game went on after Escape";
        EXPECT_EQ(Dialogs(), "jigsaw-gameinfo difficulty");
    }
}

} // namespace
