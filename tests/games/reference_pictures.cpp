// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "games/reference_pictures.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>

namespace {

namespace fs = std::filesystem;

// Turns a window's last frame into 8-bit RGB and either compares it with a stored PNG or stores it
// as the new reference. The environment is read at each CheckReference call and decides which. A
// mismatch leaves its pictures in the failures folder and comes back as text, so the caller has to
// turn a non-empty answer into a test failure.
constexpr const char* WriteVariable = "ZAN_WRITE_REFERENCES";

fs::path ReferenceFile(const std::string& game, const std::string& moment)
{
    return fs::path(ZAN_SOURCE_DIR) / "tests/games/reference" / game / (moment + ".png");
}

fs::path FailureFile(const std::string& game, const std::string& moment, const char* suffix)
{
    // The suffix carries the extension: "level1" with ".seen.png" gives "level1.seen.png".
    return fs::path(ZAN_REFERENCE_FAILURES) / game / (moment + suffix);
}

bool WritingReferences()
{
    const char* value = std::getenv(WriteVariable);
    // Unset, empty and exactly "0" mean compare; other text, even "no", means write. The null test
    // must come first, as a std::string cannot be built from null.
    return value && *value && std::string(value) != "0";
}

// A channel scaled to 0..255 by its own largest value, so that full white stays 255.
uint8_t Expand(uint16_t pixel, uint32_t mask)
{
    // A mask without bits would keep the loop below from ending at a set bit.
    if (mask == 0) return 0;
    int shift = 0;
    while (!((mask >> shift) & 1u)) ++shift;
    // This takes the mask's bits to be adjacent: 0x07E0 gives shift 5 and largest 63.
    const uint32_t largest = mask >> shift;
    const uint32_t value = (pixel & mask) >> shift;
    // Adding half the divisor rounds to the nearest value: 32 of 63 gives (8160 + 31) / 63 = 130,
    // where plain division would give 129.
    return static_cast<uint8_t>((value * 255 + largest / 2) / largest);
}

// Writes the reference when it is new or differs, and says so.
std::string WriteReference(const fs::path& file, const RgbPicture& picture)
{
    std::string error;
    // A failed read just leaves old empty, and the picture is then written as new; the error text
    // is not used.
    const std::optional<RgbPicture> old = ReadPng(file, error);
    if (old && *old == picture) return {};
    fs::create_directories(file.parent_path());
    WritePng(file, picture);
    std::cout << (old ? "changed: " : "new: ") << fs::relative(file, ZAN_SOURCE_DIR).string() << std::endl;
    return {};
}

// Both pictures must have the same size, since expected is read at the offsets of seen without a
// check of its own.
RgbPicture DifferencePicture(const RgbPicture& seen, const RgbPicture& expected)
{
    RgbPicture difference = seen;
    for (size_t i = 0; i + 2 < seen.rgb.size(); i += 3) {
        const bool same = std::equal(seen.rgb.begin() + static_cast<ptrdiff_t>(i), seen.rgb.begin() + static_cast<ptrdiff_t>(i + 3),
                                     expected.rgb.begin() + static_cast<ptrdiff_t>(i));
        for (size_t c = 0; c < 3; ++c) {
            // Fading maps 0..255 to 128..191, so 200 becomes 178. An unchanged pixel therefore
            // never looks like the pure red of a differing one.
            const uint8_t faded = static_cast<uint8_t>(128 + seen.rgb[i + c] / 4);
            difference.rgb[i + c] = same ? faded : (c == 0 ? 255 : 0);
        }
    }
    return difference;
}

} // namespace

RgbPicture PresentedPicture(const HeadlessWindow& window)
{
    RgbPicture picture;
    picture.width = window.lastFrameWidth;
    // The window gives only a width, so the height follows from the pixel count; a width of 0 must
    // not reach the division.
    picture.height = picture.width > 0 ? static_cast<int>(window.lastFrame.size()) / picture.width : 0;
    picture.rgb.reserve(window.lastFrame.size() * 3);
    for (uint16_t pixel : window.lastFrame) {
        picture.rgb.push_back(Expand(pixel, window.masks.red));
        picture.rgb.push_back(Expand(pixel, window.masks.green));
        picture.rgb.push_back(Expand(pixel, window.masks.blue));
    }
    return picture;
}

std::string CheckReference(const std::string& game, const std::string& moment, const RgbPicture& picture, int tolerance)
{
    const fs::path file = ReferenceFile(game, moment);
    if (WritingReferences()) return WriteReference(file, picture);
    std::string error;
    const std::optional<RgbPicture> expected = ReadPng(file, error);
    // Without a readable reference the answer comes at once, and no failure pictures are written.
    if (!expected) return error + " (`make references` writes it)";

    std::string problem;
    // The box starts inside out, so the first differing pixel sets all four edges: one at (5,7)
    // gives left and right 5, top and bottom 7.
    int differing = 0, left = picture.width, top = picture.height, right = -1, bottom = -1;
    // A size mismatch fails whatever the tolerance is, and leaves differing at 0.
    if (expected->width != picture.width || expected->height != picture.height) {
        problem = "the picture is " + std::to_string(picture.width) + "x" + std::to_string(picture.height) + ", the reference "
                  + std::to_string(expected->width) + "x" + std::to_string(expected->height);
    } else {
        for (int y = 0; y < picture.height; ++y) {
            for (int x = 0; x < picture.width; ++x) {
                const size_t at = (static_cast<size_t>(y) * picture.width + x) * 3;
                if (std::equal(picture.rgb.begin() + static_cast<ptrdiff_t>(at), picture.rgb.begin() + static_cast<ptrdiff_t>(at + 3),
                               expected->rgb.begin() + static_cast<ptrdiff_t>(at)))
                    continue;
                ++differing;
                left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
            }
        }
        if (differing <= tolerance) return {};
        problem = std::to_string(differing) + " pixels differ between (" + std::to_string(left) + "," + std::to_string(top) + ") and ("
                  + std::to_string(right) + "," + std::to_string(bottom) + ")";
    }
    const fs::path seenFile = FailureFile(game, moment, ".seen.png");
    fs::create_directories(seenFile.parent_path());
    WritePng(seenFile, picture);
    std::string result = game + " at " + moment + ": " + problem + " from " + file.string() + "; seen: " + seenFile.string();
    // A count above 0 means the sizes matched, which DifferencePicture relies on.
    if (differing > 0) {
        const fs::path differenceFile = FailureFile(game, moment, ".difference.png");
        WritePng(differenceFile, DifferencePicture(picture, *expected));
        result += ", difference: " + differenceFile.string();
    }
    return result;
}
