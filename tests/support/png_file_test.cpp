// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/png_file.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "support/temp_dir.h"

namespace {

// A picture whose every pixel differs from its neighbours, so that each PNG row filter has
// work to do.
RgbPicture Gradient(int width, int height)
{
    // The casts wrap at 256, which gives jumps as well as slopes: pixel (6, 4) has red 266, stored
    // as 10, green 218 and blue 58.
    RgbPicture picture { width, height, {} };
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            picture.rgb.push_back(static_cast<uint8_t>(x * 37 + y * 11));
            picture.rgb.push_back(static_cast<uint8_t>(y * 53 + x));
            picture.rgb.push_back(static_cast<uint8_t>((x ^ y) * 29));
        }
    }
    return picture;
}

// Gives the bytes unchanged; a file that cannot be opened gives an empty string.
std::string ReadAll(const std::filesystem::path& file)
{
    std::ifstream stream(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
}

class PngFileTest : public ::testing::Test {
protected:
    void SetUp() override { folder.Enter(); }

    static void RequireConvert()
    {
        if (std::system("command -v convert >/dev/null 2>&1") != 0) GTEST_SKIP() << "ImageMagick's convert is missing";
    }

    // The quotes keep each path one argument, while `options` stays bare so that the shell splits
    // it into several.
    static void Convert(const std::filesystem::path& from, const std::string& options, const std::filesystem::path& to)
    {
        const std::string command = "convert '" + from.string() + "' " + options + " '" + to.string() + "'";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
    }

    // GoogleTest builds a new fixture object for each test, so files from one test cannot reach
    // another.
    TempDir folder;
};

// Reading back alone could hide a mistake shared by writer and reader, so an independent program
// decodes the same file as well.
TEST_F(PngFileTest, WhatIsWrittenReadsBackTheSameAndImageMagickAgrees)
{
    RequireConvert();
    const RgbPicture picture = Gradient(7, 5);
    WritePng(folder / "ours.png", picture);
    std::string error;
    EXPECT_EQ(ReadPng(folder / "ours.png", error), picture) << error;
    EXPECT_FALSE(std::filesystem::exists(folder / "ours.png.part"));

    // ImageMagick reads our file as the same pixels (a binary PPM: a header, then RGB bytes).
    Convert(folder / "ours.png", "", folder / "ours.ppm");
    const std::string ppm = ReadAll(folder / "ours.ppm");
    // The 105 bytes after this header (7 x 5 x 3) are the pixels.
    const std::string header = "P6\n7 5\n255\n";
    ASSERT_EQ(ppm.substr(0, header.size()), header);
    EXPECT_EQ(ppm.substr(header.size()), std::string(picture.rgb.begin(), picture.rgb.end()));
}

// Pictures from another writer use every row filter and may carry alpha.
TEST_F(PngFileTest, ReadsImageMagicksFilteredRgbAndRgbaPictures)
{
    RequireConvert();
    const RgbPicture picture = Gradient(9, 6);
    WritePng(folder / "ours.png", picture);
    // The colour type is forced to 2 (RGB) or 6 (RGBA), the two that ReadPng takes; left to
    // itself, the encoder might choose a palette or another form.
    const std::pair<const char*, const char*> cases[] = {
        { "adaptive filters", "-define png:compression-filter=5 -define png:color-type=2" },
        { "Paeth", "-define png:compression-filter=4 -define png:color-type=2" },
        { "with alpha", "-alpha set -define png:color-type=6" },
    };
    for (auto [name, options] : cases) {
        Convert(folder / "ours.png", options, folder / "theirs.png");
        std::string error;
        // The source has no transparency, so dropping alpha must give back the original pixels.
        EXPECT_EQ(ReadPng(folder / "theirs.png", error), picture) << name << ": " << error;
    }
}

// Each file gets one step further into ReadPng or fails at a different check. Cutting 30 bytes
// removes the 12-byte end chunk and 18 bytes of the pixel chunk, which then overruns the file and
// is not gathered, so unpacking fails. The first 8 bytes are the signature alone, with no header
// after it.
TEST_F(PngFileTest, MissingOrDamagedFilesAreToldApart)
{
    WritePng(folder / "good.png", Gradient(4, 4));
    const std::string good = ReadAll(folder / "good.png");
    const std::pair<const char*, std::string> files[] = {
        { "text.png", "not a picture" },
        { "cut.png", good.substr(0, good.size() - 30) },
        { "headless.png", good.substr(0, 8) },
    };
    // The temporary stream closes at the end of the statement, so each file is complete before it
    // is read.
    for (const auto& [name, bytes] : files) std::ofstream(folder / name, std::ios::binary) << bytes;

    const std::pair<const char*, const char*> cases[] = {
        { "missing.png", "no file" },
        { "text.png", "is not a PNG" },
        { "cut.png", "is damaged" },
        { "headless.png", "has no picture header" },
    };
    for (auto [name, message] : cases) {
        // Fresh for each row, so a message from the row before cannot satisfy the check.
        std::string error;
        EXPECT_FALSE(ReadPng(folder / name, error)) << name;
        EXPECT_NE(error.find(message), std::string::npos) << name << ": " << error;
    }
}

} // namespace
