// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "graphics/display.h"
#include "resources/tga.h"
#include "base/exception.h"
#include "support/temp_dir.h"
#include "tools/lib/tga_writer.h"

namespace {

using Bytes = std::vector<uint8_t>;

// No alpha is given here. Tests that write Red or White at 32 bits expect them to load as opaque
// pixels, so they rely on the default alpha being 255.
constexpr TgaPixel Red { 255, 0, 0 };
constexpr TgaPixel Green { 0, 255, 0 };
constexpr TgaPixel Blue { 0, 0, 255 };
constexpr TgaPixel White { 255, 255, 255 };
// The masks stand in the order red, green, blue. 5-6-5 gives green six bits, 5-5-5 gives each
// colour five and leaves the top bit unused, and the third layout swaps the places of red and
// blue.
constexpr PixelMasks Layout565 { 0xF800, 0x07E0, 0x001F };
constexpr PixelMasks Layout555 { 0x7C00, 0x03E0, 0x001F };
constexpr PixelMasks LayoutBgr565 { 0x001F, 0x07E0, 0xF800 };
// 2016 is 0x07E0, all six green bits set and nothing else. It is what the default key colour
// becomes in the 5-6-5 layout, so the tests expect it wherever a pixel is transparent or soft.
constexpr uint16_t PureGreen565 = 2016;

// Offsets of the header fields the tests change.
constexpr size_t IdLengthAt = 0;
constexpr size_t ColorMapTypeAt = 1;
constexpr size_t ImageTypeAt = 2;
constexpr size_t DepthAt = 16;
constexpr size_t DescriptorAt = 17;
// The descriptor at offset 17 is the last header byte, so the image ID, or the pixels when there
// is none, starts at offset 18.
constexpr size_t HeaderSize = 18;

// The second field is the key colour to write into the picture; without a value the top left pixel
// stays as it was drawn.
const TgaWriteOptions ThirtyTwoBits { 32, std::nullopt };

// A 3x2 picture with a different colour in each pixel, so a flipped or mirrored load shows.
TgaImage ThreeByTwo()
{
    TgaImage image(3, 2);
    image.At(0, 0) = Red;
    image.At(1, 0) = Green;
    image.At(2, 0) = Blue;
    image.At(0, 1) = White;
    image.At(1, 1) = TgaPixel { 10, 20, 30 };
    image.At(2, 1) = TgaPixel { 200, 100, 50 };
    return image;
}

// A picture wide enough for a row to be packed many pixels at a time and still end in a
// remainder, every pixel a different colour.
TgaImage WideVaried()
{
    // 37 leaves a remainder for steps of 2, 4, 8 or 16 pixels: 1, 1, 5 and 5. Three rows show
    // whether the leftover pixels of one row spill into the next.
    TgaImage image(37, 3);
    // The casts wrap modulo 256 on purpose, which keeps the colours varied. At x = 36, y = 2 red
    // is 252 + 182 = 434, stored as 178, green is 73 and blue is 526, stored as 14.
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            image.At(x, y) = TgaPixel { static_cast<uint8_t>(x * 7 + y * 91), static_cast<uint8_t>(255 - x * 5 - y),
                                        static_cast<uint8_t>(x * 13 + y * 29) };
    return image;
}

// Puts the path in place of the first "%s". A text without one comes back unchanged, which lets
// the tables mix messages that name the file with messages that don't.
std::string Replace(std::string text, const std::string& path)
{
    size_t at = text.find("%s");
    if (at != std::string::npos) text.replace(at, 2, path);
    return text;
}

// Gives each test its own temporary folder and the helpers to write a picture and compare it with
// what was loaded. The display layout and TgaKeyColor are globals shared by all the tests, so
// whatever a test changes there has to be undone in TearDown.
class TgaTest : public ::testing::Test {
protected:
    // Runs even when an ASSERT ended the test early, so a layout or key colour set halfway through
    // a loop doesn't reach the next test, which expects 5-6-5 and the default key.
    void TearDown() override
    {
        display.AnalyseMasks(Layout565);
        TgaKeyColor = DefaultTgaKeyColor;
    }

    std::string Write(const std::string& name, const Bytes& bytes) const
    {
        std::filesystem::path path = dir / name;
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // before its path is returned. Opening it also empties an older file, which lets loops
        // reuse one name such as "bad.tga".
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        return path.string();
    }

    // Encodes the picture first; default options give a 24-bit file, so any alpha in the image is
    // lost unless ThirtyTwoBits is passed.
    std::string Write(const std::string& name, const TgaImage& image, const TgaWriteOptions& options = {}) const
    {
        return Write(name, EncodeTga(image, options));
    }

    // Uses the layout the display has at the time of the call. Expected values must therefore be
    // packed after AnalyseMasks, under the same layout as the load.
    static uint16_t Pack(TgaPixel pixel) { return display.PackColor(pixel.red, pixel.green, pixel.blue); }

    // The sizes are asserted first, so the loop doesn't read outside a surface of the wrong size.
    // Such a failure leaves this helper but not the calling test. Alpha is not looked at, so it
    // suits fully opaque pictures alone.
    void ExpectPixels(const Surface& surface, const TgaImage& image, const char* name) const
    {
        ASSERT_EQ(surface.Width(), image.width) << name;
        ASSERT_EQ(surface.Height(), image.height) << name;
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x)
                EXPECT_EQ(surface.At(x, y), Pack(image.At(x, y))) << name << " at " << x << "," << y;
    }

    TempDir dir;
};

// Turns the outcome of a load into a string: the Exception's text, or "(loaded)" when LoadTga
// returns at all. That marker equals none of the expected messages, so a file accepted by mistake
// fails the comparison and shows up in its output.
std::string LoadError(const std::string& path, bool edgeListTaken = false)
{
    try {
        LoadTga(path, display.Layout(), edgeListTaken);
    } catch (const Exception& e) {
        return e.Text();
    }
    return "(loaded)";
}

// The counterpart of LoadError for ReadTgaMask, which takes no display layout because a mask holds
// no packed colours.
std::string MaskError(const std::string& path)
{
    try {
        ReadTgaMask(path);
    } catch (const Exception& e) {
        return e.Text();
    }
    return "(read)";
}

TEST_F(TgaTest, LoadsOpaquePicturesTopRowFirstInEachLayout)
{
    const TgaImage image = ThreeByTwo();
    const TgaImage wide = WideVaried();
    const std::string path = Write("opaque.tga", image);
    const std::string widePath = Write("wide.tga", wide);
    struct Case {
        const char* name;
        PixelMasks layout;
        uint16_t white;
    };
    for (const Case& c : { Case { "5-6-5", Layout565, 65535 }, Case { "5-5-5", Layout555, 32767 },
                           Case { "blue on top", LayoutBgr565, 65535 } }) {
        // Has to come before both the load and ExpectPixels, as each reads the layout from the
        // display.
        display.AnalyseMasks(c.layout);
        std::optional<TgaPicture> picture = LoadTga(path, display.Layout());
        ASSERT_TRUE(picture) << c.name;
        ExpectPixels(picture->surface, image, c.name);
        // ExpectPixels gets its values from PackColor; this fixed number checks one pixel without
        // it. White sets all 16 bits in 5-6-5 (65535) and 15 bits in 5-5-5 (32767). At (0, 1) it
        // also proves that the second row is the lower one.
        EXPECT_EQ(picture->surface.At(0, 1), c.white) << c.name;
        EXPECT_TRUE(picture->edges.empty()) << c.name;
        std::optional<TgaPicture> widePicture = LoadTga(widePath, display.Layout());
        ASSERT_TRUE(widePicture) << c.name;
        ExpectPixels(widePicture->surface, wide, c.name);
    }
}

TEST_F(TgaTest, SkipsTheImageIdAndIgnoresWhatFollowsThePixels)
{
    const TgaImage image = ThreeByTwo();
    Bytes bytes = EncodeTga(image);
    const Bytes id { 'h', 'e', 'l', 'l', 'o' };
    // The length byte and the inserted bytes must agree: with 5 here the pixels start at offset
    // 23. A loader that ignored the ID would read "hello" as colours and shift the picture.
    bytes[IdLengthAt] = static_cast<uint8_t>(id.size());
    bytes.insert(bytes.begin() + HeaderSize, id.begin(), id.end());
    const Bytes footer(26, 0xEE);
    bytes.insert(bytes.end(), footer.begin(), footer.end());

    std::optional<TgaPicture> picture = LoadTga(Write("id.tga", bytes), display.Layout());
    ASSERT_TRUE(picture);
    ExpectPixels(picture->surface, image, "with an image ID and a footer");
}

TEST_F(TgaTest, ThirtyTwoBitPicturesKeyTheirTransparentPixelsAndListTheSoftOnes)
{
    // Top row: opaque, transparent, soft, soft; bottom row: soft, opaque, transparent, opaque.
    TgaImage image(4, 2, White);
    image.At(0, 0) = TgaPixel { 200, 100, 50, 255 };
    image.At(1, 0) = TgaPixel { 9, 9, 9, 0 };
    image.At(2, 0) = TgaPixel { 255, 128, 8, 128 };
    image.At(3, 0) = TgaPixel { 7, 15, 248, 1 };
    image.At(0, 1) = TgaPixel { 16, 32, 64, 254 };
    image.At(2, 1) = TgaPixel { 1, 2, 3, 0 };
    const std::string path = Write("alpha.tga", image, ThirtyTwoBits);

    std::optional<TgaPicture> picture = LoadTga(path, display.Layout());
    ASSERT_TRUE(picture);
    const Surface& surface = picture->surface;
    // The surface has no alpha, so soft pixels hold the key colour just like transparent ones;
    // their real colour survives in the edge list alone.
    const uint16_t expected[2][4] = {
        { Pack(image.At(0, 0)), PureGreen565, PureGreen565, PureGreen565 },
        { PureGreen565, Pack(White), PureGreen565, Pack(White) },
    };
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x) EXPECT_EQ(surface.At(x, y), expected[y][x]) << x << "," << y;

    struct Edge {
        int x, y, alpha, red, green, blue;
    };
    // Alpha keeps its 8 bits while each colour is cut to 5, green too, although the layout gives
    // it 6: 255, 128, 8 become 31, 16, 1. Alpha 1 and 254 are the outermost values that still
    // count as soft.
    const std::vector<Edge> edges { { 2, 0, 128, 31, 16, 1 }, { 3, 0, 1, 0, 1, 31 }, { 0, 1, 254, 2, 4, 8 } };
    ASSERT_EQ(picture->edges.size(), edges.size());
    for (size_t i = 0; i < edges.size(); ++i) {
        const EdgePixel& got = picture->edges[i];
        const Edge& want = edges[i];
        EXPECT_EQ(got.x, want.x) << i;
        EXPECT_EQ(got.y, want.y) << i;
        EXPECT_EQ(got.alpha, want.alpha) << i;
        EXPECT_EQ(got.red, want.red) << i;
        EXPECT_EQ(got.green, want.green) << i;
        EXPECT_EQ(got.blue, want.blue) << i;
    }
}

TEST_F(TgaTest, ThreeHalfTransparentPixelsGiveThreeEdgesInReadingOrder)
{
    // One soft pixel in each row, at columns 2, 0 and 1. The file stores the bottom row first, so
    // listing them as stored would give (1, 2), (0, 1), (2, 0), and sorting by column would start
    // with (0, 1); both differ from the order expected below.
    TgaImage image(3, 3, TgaPixel { 50, 60, 70, 255 });
    image.At(2, 0).alpha = 128;
    image.At(0, 1).alpha = 128;
    image.At(1, 2).alpha = 128;
    std::optional<TgaPicture> picture = LoadTga(Write("three.tga", image, ThirtyTwoBits), display.Layout());
    ASSERT_TRUE(picture);
    ASSERT_EQ(picture->edges.size(), 3u);
    const int order[3][2] = { { 2, 0 }, { 0, 1 }, { 1, 2 } };
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(picture->edges[i].x, order[i][0]);
        EXPECT_EQ(picture->edges[i].y, order[i][1]);
        EXPECT_EQ(picture->surface.At(order[i][0], order[i][1]), PureGreen565);
    }
}

// A picture of many tens of kilobytes is read in several blocks, the last one short: every
// row lands in its place, and the soft pixels are still listed top row first.
TEST_F(TgaTest, LargePicturesLoadWholeWithTheirEdgesInReadingOrder)
{
    // This makes 225900 bytes of pixels at 24 bits and 301200 at 32 bits.
    constexpr int Width = 300, Height = 251;
    TgaImage image(Width, Height);
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x)
            image.At(x, y) = TgaPixel { static_cast<uint8_t>(x), static_cast<uint8_t>(y), static_cast<uint8_t>(x ^ y) };
    // Each row gets one soft pixel, at a column that moves by 7 and wraps at 300: row 42 has it at
    // 294, row 43 at 1. With one in each row, edge number y must belong to row y.
    for (int y = 0; y < Height; ++y) image.At((y * 7) % Width, y).alpha = 100;
    for (const bool alpha : { false, true }) {
        const char* name = alpha ? "32-bit" : "24-bit";
        std::optional<TgaPicture> picture =
            LoadTga(Write("large.tga", image, alpha ? ThirtyTwoBits : TgaWriteOptions {}), display.Layout());
        ASSERT_TRUE(picture) << name;
        // The same image is written at both depths. The 24-bit file has no room for alpha, so its
        // soft pixels load as ordinary colours and the list must be empty.
        ASSERT_EQ(picture->edges.size(), alpha ? size_t { Height } : 0u) << name;
        for (int y = 0; y < Height; ++y) {
            const int softX = (y * 7) % Width;
            for (int x = 0; x < Width; x += 13) {
                // The soft pixel holds the key colour on the surface, so comparing it with its
                // drawn colour would fail.
                if (alpha && x == softX) continue;
                ASSERT_EQ(picture->surface.At(x, y), Pack(image.At(x, y))) << name << " at " << x << "," << y;
            }
            if (!alpha) continue;
            EXPECT_EQ(picture->edges[y].x, softX) << y;
            EXPECT_EQ(picture->edges[y].y, y);
            // The green of each pixel was drawn as y, so the edge colour, cut to 5 bits, tells
            // which row it was taken from: row 250 gives 31.
            EXPECT_EQ(picture->edges[y].green, y >> 3);
        }
    }
}

TEST_F(TgaTest, PicturesWithOnlyClearAndOpaquePixelsHaveNoEdges)
{
    TgaImage image(2, 2, TgaPixel { 1, 2, 3, 255 });
    // Alpha 0 is fully transparent, not soft: the pixel becomes the key colour on the surface and
    // gets no entry in the edge list.
    image.At(1, 1).alpha = 0;
    std::optional<TgaPicture> picture = LoadTga(Write("hard.tga", image, ThirtyTwoBits), display.Layout());
    ASSERT_TRUE(picture);
    EXPECT_TRUE(picture->edges.empty());
    EXPECT_EQ(picture->surface.At(1, 1), PureGreen565);
}

TEST_F(TgaTest, TransparentPixelsTakeTheKeyColourOfTheMomentInTheDisplayLayout)
{
    TgaImage image(2, 1, Red);
    image.At(1, 0).alpha = 0;
    // Written once for all the cases: the file stores no key colour, so the differences below come
    // from the layout and TgaKeyColor at the time of the load.
    const std::string path = Write("key.tga", image, ThirtyTwoBits);
    struct Case {
        const char* name;
        PixelMasks layout;
        TgaColor key;
        uint16_t keyPixel;
        uint16_t red;
    };
    // The key goes through the layout like any other colour. Full green is 31 << 5 = 0x03E0 in
    // 5-5-5, and magenta sets the red and blue bits, 0xF81F or 0x7C1F. The red pixel is opaque, so
    // its value follows the layout but not the key.
    const Case cases[] = {
        { "default key, 5-6-5", Layout565, DefaultTgaKeyColor, PureGreen565, 63488 },
        { "default key, 5-5-5", Layout555, DefaultTgaKeyColor, 0x03E0, 31744 },
        { "magenta key, 5-6-5", Layout565, { 255, 0, 255 }, 0xF81F, 63488 },
        { "magenta key, 5-5-5", Layout555, { 255, 0, 255 }, 0x7C1F, 31744 },
    };
    for (const Case& c : cases) {
        display.AnalyseMasks(c.layout);
        TgaKeyColor = c.key;
        std::optional<TgaPicture> picture = LoadTga(path, display.Layout());
        ASSERT_TRUE(picture) << c.name;
        EXPECT_EQ(picture->surface.At(0, 0), c.red) << c.name;
        EXPECT_EQ(picture->surface.At(1, 0), c.keyPixel) << c.name;
    }
}

TEST_F(TgaTest, TheWriterPutsTheChosenKeyColourInTheTopLeftPixel)
{
    TgaImage image = ThreeByTwo();
    // Alpha is 0 here, yet the loaded pixel must be magenta at 32 bits too. A transparent pixel
    // would have turned into the default green key, so the writer has to store this one as opaque.
    const TgaPixel magenta { 255, 0, 255, 0 };
    for (int bits : { 24, 32 }) {
        std::optional<TgaPicture> picture
            = LoadTga(Write("keyed.tga", image, { bits, magenta }), display.Layout());
        ASSERT_TRUE(picture) << bits;
        EXPECT_EQ(picture->surface.At(0, 0), Pack(magenta)) << bits;
        EXPECT_EQ(picture->surface.At(1, 0), Pack(Green)) << bits;
        EXPECT_EQ(picture->surface.At(0, 1), Pack(White)) << bits;
    }
}

TEST_F(TgaTest, RefusesBadFilesWithTheLoadersOwnMessages)
{
    const Bytes good24 = EncodeTga(ThreeByTwo());
    const Bytes good32 = EncodeTga(ThreeByTwo(), ThirtyTwoBits);
    // Takes the bytes by value, so good24 and good32 stay whole for the other cases and calls can
    // be nested to spoil several fields at once.
    auto with = [](Bytes bytes, size_t at, uint8_t value) {
        bytes[at] = value;
        return bytes;
    };
    auto cut = [](Bytes bytes, size_t size) {
        bytes.resize(size);
        return bytes;
    };
    // A header whose width x height x 4 is 2^32 and 2^32 + 131072: 32-bit arithmetic would
    // take nothing or a few pixels for the whole picture.
    auto huge = [&](int height, size_t pixelBytes) {
        Bytes bytes = cut(good32, HeaderSize);
        // Width and height are stored low byte first, so 0x00, 0x80 is a width of 32768.
        bytes[12] = 0x00, bytes[13] = 0x80;
        bytes[14] = static_cast<uint8_t>(height & 0xFF), bytes[15] = static_cast<uint8_t>(height >> 8);
        // Supplies just as many bytes as the wrapped size would ask for, 0 or 131072, so a size
        // check done in 32 bits would find the file long enough and accept it.
        bytes.resize(HeaderSize + pixelBytes, 0x7F);
        return bytes;
    };
    const std::string cannotRead = "Nie moge czytac pliku %s!";
    struct Case {
        const char* name;
        Bytes bytes;
        std::string message;
    };
    // Cases with two defects fix the order of the checks: colour map, image type, row direction,
    // then depth. A compressed file cut to 3 bytes must still report its type, so the early fields
    // are judged before the rest of the header is read. One row at 32 bits is 3 x 4 = 12 bytes.
    const Case cases[] = {
        { "colour map", with(good24, ColorMapTypeAt, 1), "Plik: %s\nColorMap - cos nie tak!" },
        { "run-length encoded", with(good24, ImageTypeAt, 10),
          "Plik: %s\nBitmapy musza byc zapisane w formacie niekompresowane-RGB!" },
        { "grey", with(good24, ImageTypeAt, 3), "Plik: %s\nBitmapy musza byc zapisane w formacie niekompresowane-RGB!" },
        { "colour map and wrong type report the colour map", with(with(good24, ImageTypeAt, 1), ColorMapTypeAt, 1),
          "Plik: %s\nColorMap - cos nie tak!" },
        { "top-down rows", with(good24, DescriptorAt, 0x20),
          "Plik: %s\nUstawiony bit REV_VERT w pliku TGA!\nObrazki musza byc zapisywane liniami od dolu do gory!" },
        { "right-to-left pixels", with(good24, DescriptorAt, 0x10), "Plik: %s\nUstawiony bit REV_HORZ w pliku TGA!" },
        { "both directions report the rows", with(good24, DescriptorAt, 0x30),
          "Plik: %s\nUstawiony bit REV_VERT w pliku TGA!\nObrazki musza byc zapisywane liniami od dolu do gory!" },
        { "16 bits", with(good24, DepthAt, 16), "Plik: %s\nGrafika musi byc 24- albo 32-bitowa!" },
        { "8 bits", with(good24, DepthAt, 8), "Plik: %s\nGrafika musi byc 24- albo 32-bitowa!" },
        { "top-down 16 bits reports the rows", with(with(good24, DepthAt, 16), DescriptorAt, 0x20),
          "Plik: %s\nUstawiony bit REV_VERT w pliku TGA!\nObrazki musza byc zapisywane liniami od dolu do gory!" },
        { "empty file", {}, cannotRead },
        { "cut before the image type", cut(good24, 2), cannotRead },
        { "cut in the header", cut(good24, 10), cannotRead },
        { "cut header of a compressed file", cut(with(good24, ImageTypeAt, 10), 3),
          "Plik: %s\nBitmapy musza byc zapisane w formacie niekompresowane-RGB!" },
        { "24 bits, one byte short", cut(good24, good24.size() - 1), cannotRead },
        { "32 bits, one row short", cut(good32, good32.size() - 12), cannotRead },
        { "image ID longer than the file", with(cut(good24, HeaderSize + 4), IdLengthAt, 200), cannotRead },
        { "size wrapping to zero", huge(0x8000, 0), cannotRead },
        { "size wrapping to 131072 bytes", huge(0x8001, 131072), cannotRead },
    };
    for (const Case& c : cases) {
        std::string path = Write("bad.tga", c.bytes);
        EXPECT_EQ(LoadError(path), Replace(c.message, path)) << c.name;
    }
    // For the loader a missing file is an error with the same message as a cut one, unlike
    // ReadTgaSize, which returns no value for it.
    EXPECT_EQ(LoadError((dir / "missing.tga").string()), Replace(cannotRead, (dir / "missing.tga").string()));
    EXPECT_EQ(LoadError(dir.Path().string()), Replace(cannotRead, dir.Path().string())) << "a folder";
}

// A check that needs only a picture's size reads its header, and refuses a header the loader
// would refuse with the loader's own message; a missing file gives no size.
TEST_F(TgaTest, ThePictureSizeComesFromTheHeaderCheckedAsTheLoaderChecksIt)
{
    for (const TgaWriteOptions& options : { TgaWriteOptions {}, ThirtyTwoBits }) {
        const std::optional<TgaSize> size = ReadTgaSize(Write("three.tga", ThreeByTwo(), options));
        ASSERT_TRUE(size);
        EXPECT_EQ(size->width, 3);
        EXPECT_EQ(size->height, 2);
    }
    EXPECT_FALSE(ReadTgaSize((dir / "missing.tga").string()));

    Bytes header = EncodeTga(ThreeByTwo());
    header.resize(HeaderSize);
    // The 18 header bytes alone are enough for a size, though the loader would refuse this file
    // for its absent pixels.
    EXPECT_TRUE(ReadTgaSize(Write("header.tga", header))) << "the pixels are not read";
    Bytes colourMap = header, deep = header, cut = header;
    colourMap[ColorMapTypeAt] = 1;
    deep[DepthAt] = 16;
    // One byte short of a full header, so the cut falls inside the last field.
    cut.resize(HeaderSize - 1);
    for (const Bytes& bytes : { colourMap, deep, cut }) {
        const std::string path = Write("bad.tga", bytes);
        try {
            ReadTgaSize(path);
            // Reached when nothing was thrown. It records the failure without ending the test, so
            // the remaining headers are still tried.
            ADD_FAILURE() << "a bad header gave a size";
        } catch (const Exception& error) {
            // Runs the loader on the same file for the expected text, so the two can't drift
            // apart. None of these files has pixels, so for the first two the loader must judge
            // the header before it misses them.
            EXPECT_EQ(std::string(error.Text()), LoadError(path));
        }
    }
}

TEST_F(TgaTest, ABitmapWithAnEdgeListCannotTakeASecondOne)
{
    const std::string path32 = Write("alpha.tga", ThreeByTwo(), ThirtyTwoBits);
    // Every pixel of this picture is opaque, so it would bring no edges; the load is refused for
    // its 32-bit depth alone once the bitmap's edge list is taken.
    EXPECT_EQ(LoadError(path32, true),
              Replace("Plik: %s\nNie mozna zaladowac nowego kanalu alpha, bo jest juz zajety!", path32));
    EXPECT_TRUE(LoadTga(Write("opaque.tga", ThreeByTwo()), display.Layout(), true)) << "a 24-bit picture brings no edge list";
}

TEST_F(TgaTest, MaskMarksPixelsWhoseRedIsAbove128TopRowFirst)
{
    struct Case {
        const char* name;
        TgaImage image;
        std::vector<uint8_t> mask;
    };
    TgaImage redBlue(2, 1);
    redBlue.At(0, 0) = Red;
    redBlue.At(1, 0) = Blue;
    TgaImage threshold(2, 2);
    threshold.At(0, 0) = TgaPixel { 129, 0, 0 };
    // Red at exactly 128 stays unmarked, and full green and blue don't help it: the mask looks at
    // red alone.
    threshold.At(1, 0) = TgaPixel { 128, 255, 255 };
    threshold.At(0, 1) = TgaPixel { 0, 0, 0 };
    threshold.At(1, 1) = TgaPixel { 255, 255, 255 };
    // In the second case the rows are 1, 0 and 0, 1, so a mask read bottom row first would come
    // out as 0, 1, 1, 0. A picture of 0 x 0 is valid and gives an empty mask.
    const Case cases[] = {
        { "red and blue", redBlue, { 1, 0 } },
        { "threshold and row order", threshold, { 1, 0, 0, 1 } },
        { "empty picture", TgaImage(0, 0), {} },
    };
    for (const Case& c : cases) {
        TgaMask mask = ReadTgaMask(Write("mask.tga", c.image));
        EXPECT_EQ(mask.width, c.image.width) << c.name;
        EXPECT_EQ(mask.height, c.image.height) << c.name;
        EXPECT_EQ(mask.mask, c.mask) << c.name;
    }
}

TEST_F(TgaTest, MaskReaderRefusesBadFilesWithItsOwnMessages)
{
    TgaImage image(2, 2, Red);
    const Bytes good = EncodeTga(image);
    auto with = [](Bytes bytes, size_t at, uint8_t value) {
        bytes[at] = value;
        return bytes;
    };
    auto cut = [](Bytes bytes, size_t size) {
        bytes.resize(size);
        return bytes;
    };
    const std::string cannotRead = "Nie moge czytac pliku %s!";
    struct Case {
        const char* name;
        Bytes bytes;
        std::string message;
    };
    // The mask reader takes 24 bits alone, and most of its messages leave out the path. Its order
    // differs from the loader's: a file that is both cut and top-down reports the cut, so the
    // pixels are read before the direction is judged.
    const Case cases[] = {
        { "colour map", with(good, ColorMapTypeAt, 1), "ColorMap - cos nie tak!" },
        { "run-length encoded", with(good, ImageTypeAt, 10), "ImType - cos nie tak!" },
        { "32 bits", EncodeTga(image, ThirtyTwoBits), "Obrazek musi byc 24 bitowy!" },
        { "top-down rows", with(good, DescriptorAt, 0x20), "Ustawiony bit REV_VERT w pliku TGA!" },
        { "right-to-left pixels", with(good, DescriptorAt, 0x10), "Ustawiony bit REV_HORZ w pliku TGA!" },
        { "cut in the header", cut(good, 12), cannotRead },
        { "one byte short", cut(good, good.size() - 1), cannotRead },
        { "cut and top-down reports the cut", cut(with(good, DescriptorAt, 0x20), good.size() - 1), cannotRead },
    };
    for (const Case& c : cases) {
        std::string path = Write("bad.tga", c.bytes);
        EXPECT_EQ(MaskError(path), Replace(c.message, path)) << c.name;
    }
    std::string missing = (dir / "missing.tga").string();
    EXPECT_EQ(MaskError(missing), Replace(cannotRead, missing));
}

// Pictures written by ImageMagick, a program that shares no code with ours.
class ConvertedTgaTest : public TgaTest {
protected:
    void SetUp() override
    {
        // A skip in SetUp also keeps the test body from running, so a machine without convert
        // reports these tests as skipped, not failed.
        if (std::system("command -v convert >/dev/null 2>&1") != 0) GTEST_SKIP() << "ImageMagick's convert is missing";
    }

    // Runs convert on `input` (written by the test) and returns the TGA it made.
    std::string Convert(const std::string& inputName, const std::string& input, const std::string& options)
    {
        std::filesystem::path source = dir.Write(inputName, input);
        std::filesystem::path output = dir / (inputName + ".tga");
        // The quotes keep a path with spaces in one piece, while the options stay bare so that the
        // shell splits them into separate arguments. The .tga ending of the output tells convert
        // which format to write.
        std::string command = "convert '" + source.string() + "' " + options + " '" + output.string() + "'";
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        return output.string();
    }

    // The 3x2 picture as a plain PPM and as a PAM with alpha, top row first.
    static std::string Ppm(const TgaImage& image)
    {
        // P3 is the text form of PPM: each colour is a decimal number, with 255 as the highest
        // value. It has no place for alpha, so that is dropped.
        std::string text = "P3\n" + std::to_string(image.width) + " " + std::to_string(image.height) + "\n255\n";
        for (const TgaPixel& p : image.pixels)
            text += std::to_string(p.red) + " " + std::to_string(p.green) + " " + std::to_string(p.blue) + "\n";
        return text;
    }

    static std::string Pam(const TgaImage& image)
    {
        std::string text = "P7\nWIDTH " + std::to_string(image.width) + "\nHEIGHT " + std::to_string(image.height)
            + "\nDEPTH 4\nMAXVAL 255\nTUPLTYPE RGB_ALPHA\nENDHDR\n";
        // After the P7 header the values are raw bytes. Appending them as a list of characters
        // keeps zero bytes, such as an alpha of 0, which a C string would end at.
        for (const TgaPixel& p : image.pixels) text += { char(p.red), char(p.green), char(p.blue), char(p.alpha) };
        return text;
    }
};

// convert keeps the rows in the order it holds them and records the orientation in the
// header; flipping them and calling them bottom-left stores a true bottom-up file.
constexpr const char* BottomUp = "-flip -orient BottomLeft";

TEST_F(ConvertedTgaTest, LoadsTwentyFourAndThirtyTwoBitFilesWithTheRightPixels)
{
    const TgaImage image = ThreeByTwo();
    // The type option asks for plain RGB, since convert may otherwise pick a palette or grey
    // format for a picture with so few colours, and the loader refuses those.
    std::optional<TgaPicture> opaque
        = LoadTga(Convert("opaque.ppm", Ppm(image), std::string("-type TrueColor -depth 8 ") + BottomUp), display.Layout());
    ASSERT_TRUE(opaque);
    ExpectPixels(opaque->surface, image, "24 bits");

    TgaImage alpha = ThreeByTwo();
    // One transparent pixel in the top row and one soft pixel in the bottom row, so a file read
    // upside down would put both in the wrong place.
    alpha.At(1, 0).alpha = 0;
    alpha.At(2, 1).alpha = 128;
    std::optional<TgaPicture> keyed
        = LoadTga(Convert("alpha.pam", Pam(alpha), std::string("-type TrueColorAlpha -depth 8 ") + BottomUp), display.Layout());
    ASSERT_TRUE(keyed);
    EXPECT_EQ(keyed->surface.At(0, 0), Pack(Red));
    EXPECT_EQ(keyed->surface.At(1, 0), PureGreen565);
    EXPECT_EQ(keyed->surface.At(2, 0), Pack(Blue));
    EXPECT_EQ(keyed->surface.At(0, 1), Pack(White));
    EXPECT_EQ(keyed->surface.At(2, 1), PureGreen565);
    ASSERT_EQ(keyed->edges.size(), 1u);
    EXPECT_EQ(keyed->edges[0].x, 2);
    EXPECT_EQ(keyed->edges[0].y, 1);
    EXPECT_EQ(keyed->edges[0].alpha, 128);
    EXPECT_EQ(keyed->edges[0].red, 200 >> 3);

    TgaMask mask = ReadTgaMask(Convert("mask.ppm", Ppm(image), std::string("-type TrueColor -depth 8 ") + BottomUp));
    // The reds, top row first, are 255, 0, 0 and 255, 10, 200, and those above 128 are marked.
    EXPECT_EQ(mask.mask, (std::vector<uint8_t> { 1, 0, 0, 1, 0, 1 }));
}

TEST_F(ConvertedTgaTest, RefusesTopDownAndRunLengthFiles)
{
    const std::string ppm = Ppm(ThreeByTwo());
    // Without the flip the rows stay top first and the header says so, which sets the direction
    // bit the loader refuses.
    std::string topDown = Convert("top.ppm", ppm, "-type TrueColor -depth 8 -orient TopLeft");
    EXPECT_EQ(LoadError(topDown),
              Replace("Plik: %s\nUstawiony bit REV_VERT w pliku TGA!\nObrazki musza byc zapisywane liniami od dolu do "
                      "gory!",
                      topDown));
    // The rows are stored bottom-up here, so compression is the one thing left for the loader to
    // refuse.
    std::string rle = Convert("rle.ppm", ppm, std::string("-type TrueColor -depth 8 -compress RLE ") + BottomUp);
    EXPECT_EQ(LoadError(rle), Replace("Plik: %s\nBitmapy musza byc zapisane w formacie niekompresowane-RGB!", rle));
}

} // namespace
