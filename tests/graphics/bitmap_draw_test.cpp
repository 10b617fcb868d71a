// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <optional>

#include "graphics/bitmap.h"
#include "graphics/blend_table.h"
#include "graphics/display.h"
#include "graphics/flood_fill.h"
#include "graphics/pixel_art.h"

namespace {

using Rows = std::vector<std::string>;

// The picture every case draws: K is its colour key (the top-left pixel).
Bitmap TestPicture()
{
    // The second K lies in the middle of the lower row, so a keyed draw must leave a hole inside
    // the picture and not just at its corner.
    return Bitmap(pixel_art::Make({ "KAB",
                                    "CKD" }));
}

TEST(BitmapDraw, EveryModeAcrossEveryEdge)
{
    struct Case {
        const char* name;
        int x, y, flags;
        // Without a value the draw gets a null pointer and takes the whole picture.
        std::optional<Rect> source;
        Rect clip;
        Rows expected;
    };
    const Rect whole { 0, 0, Display::Width, Display::Height };
    // The black pixel at column 2, row 1 tells a skipped pixel from a drawn one: it must survive
    // under the key colour and wherever the picture does not reach.
    const Rows untouched { "......", "..0...", "......", "......" };
    // Parts cut off do not shift the rest. Drawn at x = -1, the row K A B puts A at 0 and B at 1.
    // A source starting at column -1 puts the picture's first column at x + 1. Right and bottom of
    // a rectangle are exclusive: the clip rectangle 1, 1, 3, 3 lets through columns 1 and 2, which
    // here show K and D. A stamp paints its one colour where the picture is not the key colour,
    // but leaves a black target pixel black.
    const Case cases[] = {
        { "plain inside", 1, 1, draw::Plain, {}, whole, { "......", ".KAB..", ".CKD..", "......" } },
        { "plain ignores the mirror bits", 1, 1, draw::Plain | draw::MirrorLeftRight, {}, whole,
          { "......", ".KAB..", ".CKD..", "......" } },
        { "keyed inside", 1, 1, draw::Keyed, {}, whole, { "......", "..AB..", ".C.D..", "......" } },
        { "keyed across the left edge", -1, 1, draw::Keyed, {}, whole,
          { "......", "AB0...", ".D....", "......" } },
        { "keyed across the right edge", 4, 0, draw::Keyed, {}, whole,
          { ".....A", "..0.C.", "......", "......" } },
        { "keyed across the top edge", 0, -1, draw::Keyed, {}, whole,
          { "C.D...", "..0...", "......", "......" } },
        { "keyed across the bottom edge", 0, 3, draw::Keyed, {}, whole,
          { "......", "..0...", "......", ".AB..." } },
        { "keyed outside", 10, 1, draw::Keyed, {}, whole, untouched },
        { "keyed above the target", 0, -2, draw::Keyed, {}, whole, untouched },
        { "plain cut by a narrow clip rectangle", 0, 0, draw::Plain, {}, Rect { 1, 1, 3, 3 },
          { "......", ".KD...", "......", "......" } },
        { "keyed outside the clip rectangle", 4, 2, draw::Keyed, {}, Rect { 0, 0, 3, 4 }, untouched },
        { "plain source reaching past the picture", 0, 0, draw::Plain, Rect { -1, 0, 5, 9 }, whole,
          { ".KAB..", ".CKD..", "......", "......" } },
        { "keyed cell of a strip", 2, 2, draw::Keyed, Rect { 1, 0, 3, 1 }, whole,
          { "......", "..0...", "..AB..", "......" } },
        { "stamp spares black", 1, 1, draw::Stamp, {}, whole, { "......", "..0S..", ".S.S..", "......" } },
        { "stamp across the right edge", 4, 1, draw::Stamp, {}, whole,
          { "......", "..0..S", "....S.", "......" } },
        { "stamp across the top edge", 1, -1, draw::Stamp, {}, whole,
          { ".S.S..", "..0...", "......", "......" } },
        { "unknown mode", 1, 1, 3, {}, whole, untouched },
    };
    for (const Case& c : cases) {
        Bitmap picture = TestPicture();
        // Set in each case but seen only in the stamp cases, where it appears as S.
        picture.SetStampColor(255, 0, 255);
        Surface target = pixel_art::Make(untouched);
        {
            // The braces end the scope right after the draw, so the target and clip rectangle of
            // one case do not last into the next.
            DrawInto into(target, c.clip);
            picture.Draw(c.x, c.y, c.flags, c.source ? &*c.source : nullptr);
        }
        EXPECT_EQ(pixel_art::Read(target), c.expected) << c.name;
    }
}

TEST(BitmapDraw, MirrorsWithinTheGivenRectangle)
{
    struct Case {
        const char* name;
        int x, y, flags;
        std::optional<Rect> source;
        Rows expected;
    };
    const int leftRight = draw::Keyed | draw::MirrorLeftRight;
    const int topBottom = draw::Keyed | draw::MirrorTopBottom;
    // Mirroring turns the picture first and places it afterwards, so the top-left corner stays at
    // x, y. A cell is turned on its own: A B / K D becomes B A / D K. Had the whole picture been
    // turned and the cell cut from that, its rows would be A K / K C.
    const Case cases[] = {
        { "left-right", 1, 1, leftRight, {}, { "......", ".BA...", ".D.C..", "......" } },
        { "top-bottom", 1, 1, topBottom, {}, { "......", ".C.D..", "..AB..", "......" } },
        { "both", 1, 1, leftRight | draw::MirrorTopBottom, {}, { "......", ".D.C..", ".BA...", "......" } },
        // The turned picture (B A K / D K C) cut where it crosses the left edge.
        { "left-right across the left edge", -1, 1, leftRight, {}, { "......", "A.....", ".C....", "......" } },
        { "left-right across the right edge", 4, 1, leftRight, {}, { "......", "....BA", "....D.", "......" } },
        { "top-bottom across the bottom edge", 1, 3, topBottom, {}, { "......", "......", "......", ".C.D.." } },
        // One cell of a strip (A B / K D) turns within itself, not across the whole strip.
        { "left-right cell", 0, 0, leftRight, Rect { 1, 0, 3, 2 }, { "BA....", "D.....", "......", "......" } },
        { "top-bottom cell", 0, 0, topBottom, Rect { 1, 0, 3, 2 }, { ".D....", "AB....", "......", "......" } },
    };
    for (const Case& c : cases) {
        Bitmap picture = TestPicture();
        Surface target = pixel_art::Make({ "......", "......", "......", "......" });
        {
            DrawInto into(target);
            picture.Draw(c.x, c.y, c.flags, c.source ? &*c.source : nullptr);
        }
        EXPECT_EQ(pixel_art::Read(target), c.expected) << c.name;
    }
}

TEST(BitmapDraw, MirrorsRowsLongerThanOneVectorStep)
{
    // Rows of 11 pixels do not divide into steps of a power of two, so some pixels are left over
    // after the full steps. The key pixels sit in opposite corners: turned both ways, the lower
    // row comes first and opens with a gap, and the upper row comes last and ends with one.
    Bitmap wide(pixel_art::Make({ "KABCDEABCDE", "ABCDEABCDEK" }));
    Surface target = pixel_art::Make({ "............", "............" });
    {
        DrawInto into(target);
        wide.Draw(1, 0, draw::Keyed | draw::MirrorLeftRight | draw::MirrorTopBottom);
    }
    EXPECT_EQ(pixel_art::Read(target), Rows({ "..EDCBAEDCBA", ".EDCBAEDCBA." }));
}

// A white background under a black edge pixel of alpha 128: half of the background stays.
constexpr uint16_t HalfWhite565 = (15 << 11) | (30 << 5) | 15;

TEST(BitmapDraw, EdgePixelsBlendOnlyInHighQualityAndFollowTheMirror)
{
    struct Case {
        const char* name;
        int x, flags;
        bool highQuality;
        Rows expected; // '?' is the blended pixel
    };
    const int keyed = draw::Keyed;
    const int mirrored = draw::Keyed | draw::MirrorLeftRight;
    // The edge pixel is at column 2, where the surface holds the key colour, so without blending
    // the background shows there. Mirrored in a width of 4 it moves to column 3 - 2 = 1. Drawn
    // from x = -3 it would land at -1, and A at -2, so the target keeps its white.
    const Case cases[] = {
        { "keyed, high quality", 0, keyed, true, { "WA?W" } },
        { "keyed, high quality off", 0, keyed, false, { "WAWW" } },
        { "plain shows the key colour", 0, draw::Plain, true, { "KAKK" } },
        { "mirrored", 0, mirrored, true, { "W?AW" } },
        // The turned picture K K A K drawn from x = -1: the edge pixel lands at 0, A at 1.
        { "mirrored across the left edge", -1, mirrored, true, { "?AWW" } },
        { "edge pixel clipped away", -3, keyed, true, { "WWWW" } },
    };
    // The setting belongs to the global display and is put back at the end, so later tests find it
    // as it was. EXPECT macros carry on after a failure, so the restoring line is still reached.
    const bool savedQuality = display.highQuality;
    for (const Case& c : cases) {
        // The colour fields stay zero, so the edge is black and the result is only the weakened
        // background: 15 of 31 in red and blue, 30 of 63 in green.
        EdgePixel edge {};
        edge.x = 2;
        edge.alpha = 128;
        Bitmap picture(pixel_art::Make({ "KAKK" }), { edge });
        Surface target = pixel_art::Make({ "WWWW" });
        display.highQuality = c.highQuality;
        {
            DrawInto into(target);
            picture.Draw(c.x, 0, c.flags);
        }
        Rows got = pixel_art::Read(target);
        for (int x = 0; x < target.Width(); ++x) {
            // The blended pixel is checked by its value and then replaced by '?', so that the rest
            // of the row can be compared as letters.
            if (c.expected[0][x] == '?') {
                EXPECT_EQ(target.At(x, 0), HalfWhite565) << c.name;
                got[0][x] = '?';
            }
        }
        EXPECT_EQ(got, c.expected) << c.name;
    }
    display.highQuality = savedQuality;
}

// A bitmap finds the edges of the part it draws (one letter of a font strip) through an index
// of its rows; a list out of row order is walked whole. Both must blend the same pixels, so
// every draw is made twice, from the list in row order and from the same list reversed.
TEST(BitmapDraw, EdgesOfAPartOfThePictureAreFoundByRowAsByAWalkOfTheWholeList)
{
    struct Case {
        const char* name;
        int x, y, flags;
        std::optional<Rect> source;
        Rect clip;
    };
    const Rect whole { 0, 0, Display::Width, Display::Height };
    const int keyed = draw::Keyed;
    // Each case must cover at least one edge, or the last check of the loop fails. The cell 2, 1,
    // 4, 3 holds three, at (3, 1), (2, 2) and (3, 2). The cell reaching past the picture keeps
    // only columns 4 and 5 of rows 2 and 3, with edges at (5, 2), (4, 3) and (5, 3).
    const Case cases[] = {
        { "whole picture", 1, 1, keyed, std::nullopt, whole },
        { "one cell", 0, 0, keyed, Rect { 2, 1, 4, 3 }, whole },
        { "one cell, left-right", 0, 0, keyed | draw::MirrorLeftRight, Rect { 2, 1, 4, 3 }, whole },
        { "one cell, top-bottom", 0, 0, keyed | draw::MirrorTopBottom, Rect { 2, 1, 4, 3 }, whole },
        { "whole, both ways, cut by the target", -2, -1, keyed | draw::MirrorLeftRight | draw::MirrorTopBottom,
          std::nullopt, whole },
        { "cell reaching past the picture", 3, 2, keyed, Rect { 4, 2, 9, 7 }, whole },
        { "cut by the clip rectangle", 0, 0, keyed | draw::MirrorLeftRight, std::nullopt, Rect { 1, 1, 4, 3 } },
    };
    const int width = 6, height = 4;
    std::vector<EdgePixel> inRowOrder;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if ((x + y) % 3 == 0) continue; // rows with gaps, and a row start without an edge
            EdgePixel edge {};
            edge.x = static_cast<uint16_t>(x);
            edge.y = static_cast<uint16_t>(y);
            // No two edges share an alpha, so blending the wrong one changes the result. The
            // largest value, 40 + 30 * 5 + 7 * 3 = 211, fits the byte, and the colours stay below
            // 32, the range of a five-bit channel.
            edge.alpha = static_cast<uint8_t>(40 + 30 * x + 7 * y);
            edge.red = static_cast<uint8_t>(3 * x);
            edge.green = static_cast<uint8_t>(4 * y);
            edge.blue = static_cast<uint8_t>(x + y);
            inRowOrder.push_back(edge);
        }
    }
    const std::vector<EdgePixel> reversed(inRowOrder.rbegin(), inRowOrder.rend());
    std::vector<std::string> rows(height, std::string(width, 'A'));
    // The top-left pixel sets the key colour. Were it an A, the whole picture would be
    // transparent.
    rows[0][0] = 'K';
    // Builds a fresh picture and target for each call and returns the raw pixels, since blended
    // colours are compared here by value and not by letter. The target is declared before the
    // DrawInto that refers to it, so it outlives it.
    auto drawn = [&](const Case& c, const std::vector<EdgePixel>& edges) {
        Bitmap picture(pixel_art::Make(rows), edges);
        Surface target = pixel_art::Make({ "WWWWWWW", "WWWWWWW", "WWWWWWW", "WWWWWWW", "WWWWWWW" });
        DrawInto into(target, c.clip);
        picture.Draw(c.x, c.y, c.flags, c.source ? &*c.source : nullptr);
        return std::vector<uint16_t>(target.Pixels(), target.Pixels() + target.Width() * target.Height());
    };
    const bool savedQuality = display.highQuality;
    display.highQuality = true;
    for (const Case& c : cases) {
        const std::vector<uint16_t> indexed = drawn(c, inRowOrder);
        EXPECT_EQ(indexed, drawn(c, reversed)) << c.name;
        // Two equal results would also come from two draws that blended nothing, so a draw without
        // edges has to differ.
        EXPECT_NE(indexed, drawn(c, {})) << c.name << ": no edge was blended";
    }
    display.highQuality = savedQuality;
}

TEST(BitmapDraw, EdgeBlendFollowsThe555Layout)
{
    Display& d = display;
    // Five bits for each channel, with red starting at bit 10. The masks must be set before
    // PackColor and the draw, as both depend on the layout.
    d.AnalyseMasks(PixelMasks { 0x7C00, 0x03E0, 0x001F });
    EdgePixel edge {};
    edge.alpha = 128;
    edge.green = 31;
    // The picture's single pixel is its own key colour, so the keyed draw copies nothing and the
    // target changes only through the edge.
    Bitmap picture(Surface(1, 1), { edge });
    Surface target(1, 1);
    target.At(0, 0) = d.PackColor(255, 255, 255);
    {
        DrawInto into(target);
        picture.Draw(0, 0, draw::Keyed);
    }
    // The layout is global, so it is put back before the check; the pixel already holds its
    // result.
    d.AnalyseMasks(PixelMasks {});
    // Red and blue at half strength; green half plus the full edge colour saturates.
    EXPECT_EQ(target.At(0, 0), (15 << 10) | (31 << 5) | 15);
}

TEST(BlendTable, HoldsTheBackgroundWeakenedByAlphaPlusTheEdgeColour)
{
    struct Case {
        int d, s, a, expected;
    };
    // Background, edge colour and alpha are five-bit levels, and the result is the sum times 8. In
    // the fifth case alpha 8 leaves 7 of the background 10, rounded down; with the edge colour 3
    // that makes 10, or 80. In the last, 31 + 31 is held at 31, or 248.
    const Case cases[] = {
        { 31, 0, 16, 120 }, // half the background
        { 0, 31, 0, 248 },  { 31, 0, 0, 248 }, { 20, 5, 31, 40 }, { 10, 3, 8, 8 * (7 + 3) },
        { 31, 31, 0, 248 }, // not premultiplied: saturates instead of wrapping to a dark value
    };
    for (const Case& c : cases) {
        EXPECT_EQ(blend::Value(c.d, c.s, c.a), c.expected) << c.d << " " << c.s << " " << c.a;
    }
}

TEST(BitmapDraw, CentredStretchedAndResized)
{
    Surface target = pixel_art::Make({ "......", "......", "......", "......" });
    // This scope lasts for the whole test. The assignments below give the same Surface object new
    // content, so the draws keep going to it.
    DrawInto into(target);

    Bitmap square(pixel_art::Make({ "KAAAK", "AAAAA", "AAAAA", "AAAAA", "KAAAK" }));
    square.DrawCentred(3, 3, draw::Keyed); // a 5x5 picture centred at 3, 3 starts at 1, 1
    EXPECT_EQ(pixel_art::Read(target), Rows({ "......", "..AAA.", ".AAAAA", ".AAAAA" }));

    target = pixel_art::Make({ "......", "......", "......", "......" });
    Bitmap tiny(pixel_art::Make({ "AB", "CD" }));
    // Each source pixel becomes a 2x2 block, so the upper rows are A A B B from x = -1, and one A
    // and two B remain visible.
    tiny.DrawStretched(-1, 0, 4, 4); // half of it lies left of the target
    EXPECT_EQ(pixel_art::Read(target), Rows({ "ABB...", "ABB...", "CDD...", "CDD..." }));

    target = pixel_art::Make({ "......", "......", "......", "......" });
    // Only the column B / D is the source. Stretched to a height of 4 from row 1, B fills rows 1
    // and 2, and D rows 3 and 4, the last of which lies below the target.
    Rect right { 1, 0, 2, 2 };
    tiny.DrawStretched(4, 1, 2, 4, &right); // the clip rectangle does not apply, the target does
    EXPECT_EQ(pixel_art::Read(target), Rows({ "......", "....BB", "....BB", "....DD" }));

    EdgePixel edge {};
    Bitmap sprite(pixel_art::Make({ "KA", "BK" }), { edge });
    sprite.Resize(4, 2);
    EXPECT_EQ(sprite.Width(), 4);
    EXPECT_EQ(sprite.Height(), 2);
    EXPECT_EQ(pixel_art::Read(*sprite.GetSurface()), Rows({ "KKAA", "BBKK" }));
    // The edge pixels hold positions in the old size, so resizing drops them, while the key colour
    // stays.
    EXPECT_TRUE(sprite.EdgePixels().empty());
    EXPECT_EQ(sprite.ColorKey(), pixel_art::Pixel('K'));
    sprite.Resize(0, 5); // a size of nothing leaves the picture as it was
    EXPECT_EQ(sprite.Width(), 4);
}

TEST(BitmapDraw, NothingWithoutAPictureOrATarget)
{
    Bitmap empty;
    Surface target = pixel_art::Make({ ".." });
    {
        DrawInto into(target);
        empty.Draw(0, 0, draw::Plain);
        empty.DrawStretched(0, 0, 2, 1);
        empty.Resize(3, 3);
    }
    EXPECT_EQ(pixel_art::Read(target), Rows({ ".." }));
    DrawTargetScope nowhere(nullptr);
    // There is no target to read back: the draw only has to return.
    TestPicture().Draw(0, 0, draw::Plain);
}

TEST(FloodFill, FillsTheRegionBoundedByBlackAndTheClipRectangle)
{
    struct Case {
        const char* name;
        int x, y;
        char color;
        Rect clip;
        Rows expected;
    };
    const Rows canvas { "aaaaaaa",
                        "a000aaa",
                        "a0a0a0a",
                        "a000a0a",
                        "aaaa..a" };
    const Rect whole { 0, 0, Display::Width, Display::Height };
    // The fill spreads over pixels of the seed's own colour, so black is not the only border: from
    // (4, 4) it takes the two '.' pixels and leaves the a's beside them. With the clip rectangle
    // 4, 0, 6, 3 it reaches only columns 4 and 5 of rows 0 to 2. In the last four cases nothing
    // may change.
    const Case cases[] = {
        { "around the ring", 0, 0, 'b', whole, { "bbbbbbb", "b000bbb", "b0a0b0b", "b000b0b", "bbbb..b" } },
        { "inside the ring", 2, 2, 'b', whole, { "aaaaaaa", "a000aaa", "a0b0a0a", "a000a0a", "aaaa..a" } },
        { "another colour stops it", 4, 4, 'b', whole,
          { "aaaaaaa", "a000aaa", "a0a0a0a", "a000a0a", "aaaabba" } },
        { "bounded by the clip rectangle", 5, 1, 'b', Rect { 4, 0, 6, 3 },
          { "aaaabba", "a000bba", "a0a0b0a", "a000a0a", "aaaa..a" } },
        { "the seed outside the clip rectangle", 0, 0, 'b', Rect { 1, 1, 7, 5 }, canvas },
        { "a black seed", 1, 1, 'b', whole, canvas },
        { "the colour it already has", 0, 0, 'a', whole, canvas },
        { "a seed outside the target", 7, 0, 'b', whole, canvas },
    };
    for (const Case& c : cases) {
        Surface target = pixel_art::Make(canvas);
        {
            DrawInto into(target, c.clip);
            FloodFill(c.x, c.y, pixel_art::Pixel(c.color));
        }
        EXPECT_EQ(pixel_art::Read(target), c.expected) << c.name;
    }
}

// Runs longer than the eight pixels the fill handles at once, turning around walls.
TEST(FloodFill, FollowsLongRunsAroundWalls)
{
    Surface target = pixel_art::Make({ "aaaaaaaaaaaaaaaaaaaaaaa",
                                       "a0000000000000000000aaa",
                                       "aaaaaaaaaaa0aaaaaaaaaaa",
                                       "00000000000000000000000",
                                       "aaaaaaaaaaaaaaaaaaaaaaa" });
    {
        // The clip rectangle ends before column 22, so the last column keeps its a's although they
        // have the seed's colour and touch the filled area.
        DrawInto into(target, Rect { 0, 0, 22, 5 });
        // The seed is just right of the wall at column 11. The fill reaches the left half of the
        // row only the long way round: right to column 21, up past the end of the upper wall, left
        // along row 0, down column 0 and back to column 10. The unbroken wall in row 3 keeps it
        // out of the bottom row.
        FloodFill(12, 2, pixel_art::Pixel('b'));
    }
    EXPECT_EQ(pixel_art::Read(target), Rows({ "bbbbbbbbbbbbbbbbbbbbbba",
                                              "b0000000000000000000bba",
                                              "bbbbbbbbbbb0bbbbbbbbbba",
                                              "00000000000000000000000",
                                              "aaaaaaaaaaaaaaaaaaaaaaa" }));
}

} // namespace
