// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Feeds arbitrary text to the font reader as a font script, then draws with the font it takes:
// every character, numbers and an empty text, inside the frame, across its edges and off it.
#include <climits>
#include <cstddef>
#include <cstdint>
#include <string>

#include "base/exception.h"
#include "base/surface.h"
#include "fuzz/game_folder.h"
#include "graphics/display.h"
#include "graphics/font.h"

namespace {

std::string AllCharacters()
{
    std::string text;
    for (int c = 1; c < 256; ++c) text += static_cast<char>(c);
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Strips a font may name: one as wide as the demo's is high, and a small one.
    static const FuzzGameFolder folder({ "data_demo/bitmaps/fuzz.txt" }, { { "std_font", { 400, 43 } }, { "f", { 8, 8 } } });
    static const std::string characters = AllCharacters();
    static Surface frame(Display::Width, Display::Height);
    Font font;
    {
        InFuzzGameFolder inFolder(folder, data, size);
        try {
            font.Load("fuzz");
        } catch (const Exception&) {
            return 0;
        }
    }
    Surface* previousTarget = display.target;
    display.target = &frame;
    for (const auto& [x, y] : std::initializer_list<std::pair<int, int>> { { 0, 0 }, { 300, 200 }, { -200, -20 }, { 630, 470 }, { INT_MIN / 2, INT_MAX / 2 } }) {
        font.DrawText(x, y, characters.c_str());
        font.DrawText(x, y, "");
        font.DrawNumber(x, y, INT_MIN);
        font.DrawNumber(x, y, 1234567890);
    }
    font.TextWidth(characters.c_str());
    font.TextWidth("");
    if (font.Height() < 0) __builtin_trap();
    display.target = previousTarget;
    return 0;
}
