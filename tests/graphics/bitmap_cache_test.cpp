// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "graphics/bitmap.h"
#include "graphics/bitmap_cache.h"
#include "graphics/display.h"
#include "base/exception.h"
#include "support/picture_files.h"
#include "support/temp_dir.h"

namespace {

// Checks how the shared bitmapCache finds, counts, drops and reloads pictures, using small files
// written to a temporary folder. Each test acquires pictures by name and then looks at the
// pointer, the pixels or the number of cached pictures. The cache is global and outlives a test,
// so the fixture writes one picture before each test and clears the cache after it; otherwise the
// checks on its size would depend on the tests run before.
constexpr TgaPixel Red { 255, 0, 0 };
constexpr TgaPixel Blue { 0, 0, 255 };
constexpr uint16_t Red565 = 0xF800;
constexpr uint16_t Blue565 = 0x001F;
constexpr uint16_t Green565 = 0x07E0;

class BitmapCacheTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder.Enter();
        WritePicture(folder, "mouse", KeyedSquare(3, Red));
    }
    void TearDown() override { bitmapCache.Clear(); }

    // The text "no error" stands for a load that succeeded, so a missing exception shows up as a
    // failed comparison.
    std::string Error(const char* name)
    {
        try {
            bitmapCache.Acquire(name);
        } catch (const Exception& e) {
            return e.Text();
        }
        return "no error";
    }

    // GoogleTest builds a new fixture for each test, so a file written in one test is not there in
    // the next.
    TempDir folder;
};

TEST_F(BitmapCacheTest, SharesOnePictureByNameWhateverTheCase)
{
    Bitmap* first = bitmapCache.Acquire("mouse");
    EXPECT_EQ(bitmapCache.Acquire("mouse"), first);
    EXPECT_EQ(bitmapCache.Acquire("MOUSE"), first);
    // Three calls gave one pointer, and each counted as a reference, so two releases leave the
    // picture cached and the third removes it.
    EXPECT_EQ(bitmapCache.References(first), 3);
    EXPECT_EQ(first->Width(), 3);
    EXPECT_EQ(first->ColorKey(), Green565);
    EXPECT_EQ(first->GetSurface()->At(1, 1), Red565);

    bitmapCache.Release(first);
    bitmapCache.Release(first);
    EXPECT_EQ(bitmapCache.Size(), 1u);
    bitmapCache.Release(first);
    EXPECT_EQ(bitmapCache.Size(), 0u);
    bitmapCache.Release(first); // a fourth release: no longer cached, ignored
    bitmapCache.Release(nullptr);
    // A bitmap that the cache did not hand out is ignored in the same way.
    Bitmap outside;
    bitmapCache.Release(&outside);
    EXPECT_EQ(bitmapCache.Size(), 0u);
}

TEST_F(BitmapCacheTest, FindsPicturesInSubfoldersSpelledInAnotherCase)
{
    WritePicture(folder, "comets\\net", KeyedSquare(2, Blue));
    Bitmap* net = bitmapCache.Acquire("Comets\\NET");
    EXPECT_EQ(net->GetSurface()->At(1, 1), Blue565);
}

TEST_F(BitmapCacheTest, AFailedLoadAddsNothing)
{
    std::filesystem::create_directories(folder / "data_demo/bitmaps");
    // The temporary stream is closed at the end of this statement, so the text is on disk before
    // the load below.
    std::ofstream(folder / "data_demo/bitmaps/broken.tga") << "not a picture";
    EXPECT_EQ(Error("nothing"), "Cannot Load Bitmap: nothing");
    EXPECT_NE(Error("broken").find("broken.tga"), std::string::npos) << Error("broken");
    EXPECT_EQ(Error("..\\..\\etc\\passwd").find("Cannot Load Bitmap"), std::string::npos)
        << "names leaving the data folder are refused before any file is looked at";
    EXPECT_EQ(bitmapCache.Size(), 0u);
}

TEST_F(BitmapCacheTest, KeepsEdgePixelsOfPicturesWithAlpha)
{
    // Of the three pixels, the first is fully transparent and the second opaque; only the third,
    // with alpha 128, becomes an edge pixel. The surface holds the key colour in its place, so a
    // keyed draw leaves that spot to the blending.
    TgaImage soft(3, 1, TgaPixel { 255, 255, 255, 255 });
    soft.At(0, 0).alpha = 0;
    soft.At(2, 0) = TgaPixel { 80, 80, 80, 128 };
    // Written with 32 bits a pixel, so that the alpha values reach the file.
    WritePicture(folder, "soft", soft, 32);
    Bitmap* bitmap = bitmapCache.Acquire("soft");
    ASSERT_EQ(bitmap->EdgePixels().size(), 1u);
    EXPECT_EQ(bitmap->EdgePixels()[0].x, 2);
    EXPECT_EQ(bitmap->GetSurface()->At(2, 0), bitmap->ColorKey());
}

// A lost display costs no picture: what a screen drew into a cached picture and the size it
// gave it stay; only a picture whose pixels are really gone is read again.
TEST_F(BitmapCacheTest, ReloadAllKeepsPicturesThatAreStillInMemory)
{
    WritePicture(folder, "canvas", KeyedSquare(4, Blue));
    Bitmap* mouse = bitmapCache.Acquire("mouse");
    Bitmap* canvas = bitmapCache.Acquire("canvas");
    canvas->GetSurface()->At(2, 2) = Red565;
    mouse->Resize(6, 6);
    Bitmap* gone = canvas;
    WritePicture(folder, "canvas", KeyedSquare(4, Red)); // the file changed since

    bitmapCache.ReloadAll();
    EXPECT_EQ(canvas->GetSurface()->At(2, 2), Red565);
    // The file is red by now, so a blue pixel proves that the picture was not read again.
    EXPECT_EQ(canvas->GetSurface()->At(1, 1), Blue565);
    EXPECT_EQ(mouse->Width(), 6);

    // Destroy takes the pixels away but leaves the bitmap in the cache, so the next ReloadAll
    // reads the changed file into the same object.
    gone->Destroy();
    bitmapCache.ReloadAll();
    ASSERT_TRUE(gone->HasSurface());
    EXPECT_EQ(gone->GetSurface()->At(1, 1), Red565);
}

} // namespace
