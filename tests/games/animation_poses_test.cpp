// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <set>

#include "games/autoplay.h"
#include "scene/bmp_sprite.h"

namespace {

class AnimationPosesTest : public AutoplayTest {};

// A mode a game plays once (a shot, a throw) goes on into the figure's idle loop on the demo
// data: it never stops on one pose, and it ends among the idle frames.
TEST_F(AnimationPosesTest, OneOffModesReturnToTheIdleLoop)
{
    struct Case {
        const char* animation;
        const char* mode;
        int firstIdle, lastIdle;
    };
    const Case cases[] = {
        { "comets\\car", "shot", 0, 1 },
        { "cook\\cook", "plate", 0, 7 },
    };
    constexpr int PlayThroughTicks = 60, WatchTicks = 60;
    for (const Case& test : cases) {
        BmpSprite sprite;
        sprite.Init("pose", test.animation, 0, 0, 1);
        sprite.SetMode(test.mode);
        for (int tick = 0; tick < PlayThroughTicks; ++tick) sprite.Update();
        std::set<int> frames;
        for (int tick = 0; tick < WatchTicks; ++tick) {
            sprite.Update();
            frames.insert(static_cast<int>(sprite.FramePosition()));
        }
        EXPECT_GE(*frames.begin(), test.firstIdle) << test.animation << " " << test.mode;
        EXPECT_LE(*frames.rbegin(), test.lastIdle) << test.animation << " " << test.mode;
        EXPECT_GT(frames.size(), 1u) << test.animation << " stands still after " << test.mode;
    }
}

} // namespace
