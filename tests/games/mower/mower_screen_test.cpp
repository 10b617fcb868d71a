// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "games/autoplay.h"
#include "games/mower/mower_screen.h"
#include "platform/virtual_keys.h"
#include "shell/game_timer.h"

using namespace mower;

namespace {

// Plays the mower game with a bot that wrecks it on purpose, then checks the attempts, the lawn,
// the pause and the way out. The callback reads the game's state, moves a stage on and queues key
// events, whose effect is looked for in a later frame. TowardsAnObstacle turns position and
// heading into a steering choice, and CutCells measures the lawn before and after a wreck. The
// ending flag of the previous frame is kept to tell a change from a lasting state, so it is
// updated only after those checks.
constexpr double Pi = 3.14159265358979323846;

class MowerScreenTest : public AutoplayTest {};

int CutCells(const MowerGame& game)
{
    int count = 0;
    for (int column = 0; column < game.grid.columns; ++column) {
        // Anything below Uncut counts, so a cell need not be fully cut.
        for (int row = 0; row < game.grid.rows; ++row) count += game.grass[column][row] < Uncut;
    }
    return count;
}

// Which way to steer for the nearest blocked cell: the bot drives into obstacles on purpose.
MowerInput TowardsAnObstacle(const MowerGame& game)
{
    // If no cell is blocked the target stays at 0,0 and the bot steers for that corner.
    double best = 1e9, targetX = 0, targetY = 0;
    for (int column = 0; column < game.grid.columns; ++column) {
        for (int row = 0; row < game.grid.rows; ++row) {
            if (!game.blocked[column][row]) continue;
            const double cx = (column + 0.5) * game.grid.cellWidth, cy = (row + 0.5) * game.grid.cellHeight;
            const double distance = std::hypot(cx - game.x, cy - game.y);
            if (distance < best) best = distance, targetX = cx, targetY = cy;
        }
    }
    // Headings wrap around: with heading 170 and the obstacle at -170 the difference is -340,
    // which the loops bring to 20, a short turn right instead of almost a full circle left.
    double turn = std::atan2(targetY - game.y, targetX - game.x) * 180 / Pi - game.heading;
    while (turn > 180) turn -= 360;
    while (turn < -180) turn += 360;
    // A turn smaller than the steering value is left alone, as a key press could overshoot and
    // make the mower swing to and fro.
    if (std::abs(turn) < game.driving.steering) return {};
    return turn < 0 ? MowerInput { true, false } : MowerInput { false, true };
}

// Three wrecks on level 1: after the first two the mower starts again at once on the lawn as
// cut so far, one icon fewer; the third brings the game-over dialog, whose 1 gives the level
// again from the start, uncut with two spare tries. Pause stops the mower until F1; Escape
// leaves without a dialog.
TEST_F(MowerScreenTest, WrecksReplayPauseAndEscape)
{
    enum class Stage { Wrecking, Replayed, Paused, Resumed, Done };
    Stage stage = Stage::Wrecking;
    int wrecks = 0, cutAtWreck = -1, frames = 0;
    bool leftHeld = false, rightHeld = false, wasEnding = false;
    double frozenX = 0;
    std::string notes;
    // Queues a key event only when the wanted state differs from the last one, so a held key gives
    // one press and one release.
    auto hold = [&](bool left, bool right) {
        if (left != leftHeld) TestWindow().QueueKey(vk::Left, left);
        if (right != rightHeld) TestWindow().QueueKey(vk::Right, right);
        leftHeld = left, rightHeld = right;
    };
    PlayFromHub<MowerScreen>('6', 3, [&](MowerScreen& screen) {
        const MowerGame& game = screen.Game();
        ++frames;
        const bool ending = game.ending != 0;
        // The ending lasts for several frames; only its first one counts as a wreck.
        if (ending && !wasEnding && game.wrecked) {
            ++wrecks;
            cutAtWreck = CutCells(game);
            notes += " wreck" + std::to_string(wrecks) + ":" + std::to_string(game.attemptsLeft);
        }
        if (!ending && wasEnding && stage == Stage::Wrecking && wrecks < 3) {
            // The icon goes at the restart, not at the wreck: wreck 1 is noted with 2 left, and
            // the next attempt begins with 1.
            EXPECT_EQ(game.attemptsLeft, 2 - wrecks);
            EXPECT_EQ(game.startDelay, 0) << "a new attempt starts at once";
            EXPECT_GE(CutCells(game), cutAtWreck) << "the lawn stays as cut";
            EXPECT_GT(cutAtWreck, 0);
        }
        wasEnding = ending;
        switch (stage) {
        case Stage::Wrecking:
            if (wrecks == 3 && !ending) {
                EXPECT_EQ(dialogs.back(), "common-gameover");
                EXPECT_EQ(screen.Level(), 1);
                EXPECT_EQ(game.attemptsLeft, 2);
                // The probes cut where the mower waits to start, nothing else.
                EXPECT_LE(CutCells(game), 4) << "a replay starts on a whole lawn";
                EXPECT_LT(CutCells(game), cutAtWreck);
                // One tick of the delay may already have passed when this frame is seen.
                EXPECT_GE(game.startDelay, StartDelay - 1);
                stage = Stage::Replayed;
                hold(false, false);
                return 1;
            }
            // The wait before the start is hurried through, but an ending is stepped singly so
            // that its end is not missed.
            if (ending || game.startDelay > 0) {
                hold(false, false);
                return ending ? 1 : GameTimer::MaxTicksPerFrame;
            }
            {
                const MowerInput input = TowardsAnObstacle(game);
                hold(input.left, input.right);
            }
            return 1;
        case Stage::Replayed:
            if (game.startDelay > 0) return GameTimer::MaxTicksPerFrame;
            if (frames % 10 != 0) return 1;
            TestWindow().QueueKey(vk::Pause, true);
            stage = Stage::Paused;
            // Counting starts again, so the first paused frame is number 1 and gives the position
            // to compare with.
            frames = 0;
            return 1;
        case Stage::Paused:
            TestWindow().QueueKey(vk::Pause, false);
            if (!screen.Paused()) return 1;
            if (frames == 1) frozenX = game.x;
            EXPECT_EQ(game.x, frozenX) << "the mower stands while paused";
            // Large steps give a mower that was not really stopped every chance to move.
            if (frames < 20) return GameTimer::MaxTicksPerFrame;
            TestWindow().QueueKey(vk::F1, true);
            stage = Stage::Resumed;
            return 1;
        case Stage::Resumed:
            TestWindow().QueueKey(vk::F1, false);
            if (screen.Paused()) return 1;
            EXPECT_NE(game.x, frozenX) << "and drives on";
            TestWindow().QueueKey(vk::Escape, true);
            stage = Stage::Done;
            return 1;
        case Stage::Done:
            return 1;
        }
        return 1;
    });
    EXPECT_EQ(stage, Stage::Done) << notes;
    EXPECT_EQ(notes, " wreck1:2 wreck2:1 wreck3:0");
    EXPECT_EQ(Dialogs(), "mower-gameinfo difficulty common-gameover");
}

} // namespace
