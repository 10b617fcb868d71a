// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <utility>

#include "graphics/backdrop.h"

namespace {

constexpr int W = 8, H = 6;
constexpr uint16_t Sprite = 0xF800, Stray = 0x1234;

Surface Picture(uint16_t first)
{
    Surface picture(W, H);
    for (int y = 0; y < H; ++y) {
        for (int x = 0; x < W; ++x) picture.At(x, y) = static_cast<uint16_t>(first + y * W + x);
    }
    return picture;
}

// A sprite drawn as a screen draws one: its pixels written and its area reported.
void DrawSprite(Backdrop& backdrop, Surface& target, const Rect& area)
{
    const uint64_t before = target.Changes();
    for (int y = std::max(area.top, 0); y < std::min(area.bottom, H); ++y) {
        for (int x = std::max(area.left, 0); x < std::min(area.right, W); ++x) target.At(x, y) = Sprite;
    }
    backdrop.NoteDrawn(target, before, area);
}

bool SameAs(const Surface& target, const Surface& picture)
{
    for (int y = 0; y < H; ++y) {
        for (int x = 0; x < W; ++x) {
            if (target.At(x, y) != picture.At(x, y)) return false;
        }
    }
    return true;
}

// The pointer is taken before the picture is copied in, so that a pixel written through it
// later does not count as a change: it stays as written wherever only the areas drawn over are
// put back, and is gone after a whole copy.
struct Frame {
    Backdrop backdrop;
    Surface picture = Picture(100);
    Surface target { W, H };
    uint16_t* stray = target.Pixels() + (H - 1) * W + (W - 1);
};

TEST(Backdrop, PutsBackOnlyTheAreasDrawnOver)
{
    Frame f;
    f.backdrop.CopyWhole(f.target, f.picture);
    *f.stray = Stray;
    DrawSprite(f.backdrop, f.target, Rect { 1, 1, 3, 3 });
    DrawSprite(f.backdrop, f.target, Rect { 2, 2, 5, 4 });
    DrawSprite(f.backdrop, f.target, Rect { -4, -4, 1, 1 });
    f.backdrop.CopyWhole(f.target, f.picture);
    EXPECT_EQ(f.target.At(1, 1), f.picture.At(1, 1));
    EXPECT_EQ(f.target.At(4, 3), f.picture.At(4, 3));
    EXPECT_EQ(f.target.At(0, 0), f.picture.At(0, 0));
    EXPECT_EQ(*f.stray, Stray);
    *f.stray = f.picture.At(W - 1, H - 1);
    EXPECT_TRUE(SameAs(f.target, f.picture));
}

// A prop's animation painted into the picture: only its area is brought over.
TEST(Backdrop, PutsBackTheAreaOfThePictureThatChanged)
{
    Frame f;
    f.backdrop.CopyWhole(f.target, f.picture);
    *f.stray = Stray;
    const uint64_t before = f.picture.Changes();
    f.picture.At(2, 1) = Sprite;
    f.backdrop.NotePictureChanged(f.picture, before, Rect { 2, 1, 4, 2 });
    f.backdrop.CopyWhole(f.target, f.picture);
    EXPECT_EQ(f.target.At(2, 1), Sprite);
    EXPECT_EQ(*f.stray, Stray);
}

TEST(Backdrop, ManyAreasArePutBackAsOne)
{
    Frame f;
    f.backdrop.CopyWhole(f.target, f.picture);
    for (int i = 0; i < 40; ++i) DrawSprite(f.backdrop, f.target, Rect { i % W, i / W, i % W + 1, i / W + 1 });
    f.backdrop.CopyWhole(f.target, f.picture);
    EXPECT_TRUE(SameAs(f.target, f.picture));
}

// Whatever makes the target's content unknown, or the picture another, brings a whole copy.
TEST(Backdrop, CopiesWholeWhenTheRecordNoLongerHolds)
{
    Surface other = Picture(500);
    struct Case {
        const char* name;
        std::function<void(Frame&)> between;
        const Surface* expected;
    };
    const Case cases[] = {
        { "a write that reported no area", [](Frame& f) { f.target.At(2, 2) = Sprite; }, nullptr },
        { "an area reported after an unreported write",
          [](Frame& f) {
              f.target.At(2, 2) = Sprite;
              DrawSprite(f.backdrop, f.target, Rect { 5, 5, 6, 6 });
          },
          nullptr },
        { "the picture changed", [](Frame& f) { f.picture.At(3, 3) = Sprite; }, nullptr },
        { "another picture", [](Frame&) {}, &other },
        { "another target in between",
          [](Frame& f) {
              Surface elsewhere(W, H);
              f.backdrop.CopyWhole(elsewhere, f.picture);
          },
          nullptr },
        { "the record forgotten", [](Frame& f) { f.backdrop.Forget(); }, nullptr },
    };
    for (const Case& c : cases) {
        Frame f;
        f.backdrop.CopyWhole(f.target, f.picture);
        *f.stray = Stray;
        c.between(f);
        const Surface& picture = c.expected ? *c.expected : f.picture;
        f.backdrop.CopyWhole(f.target, picture);
        EXPECT_TRUE(SameAs(f.target, picture)) << c.name;
    }
}

// A surface moved or copied is another surface to the record: its pixels may be anyone's.
TEST(Backdrop, ASurfaceMovedOrCopiedIsNotTheOneRecorded)
{
    Surface a(W, H);
    Surface b = a;
    EXPECT_NE(a.Identity(), b.Identity());
    const uint64_t before = b.Identity();
    Surface c = std::move(b);
    EXPECT_NE(c.Identity(), before);
    EXPECT_NE(b.Identity(), before);
    EXPECT_EQ(b.Width(), 0);
    a = c;
    EXPECT_NE(a.Identity(), c.Identity());
}

} // namespace
