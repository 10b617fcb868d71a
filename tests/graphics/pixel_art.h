// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "graphics/display.h"
#include "base/surface.h"

// Small pictures written as rows of letters, one letter a pixel, so that a test reads like
// the picture it checks.
namespace pixel_art {

inline const std::map<char, uint16_t>& Palette()
{
    static const std::map<char, uint16_t> palette {
        { '.', 0x1111 }, { '0', 0x0000 }, { 'K', 0x07E0 }, { 'S', 0xF81F }, { 'A', 0x0A0A },
        { 'B', 0x0B0B }, { 'C', 0x0C0C }, { 'D', 0x0D0D }, { 'E', 0x0E0E }, { 'W', 0xFFFF },
        { 'a', 0x2222 }, { 'b', 0x3333 },
    };
    return palette;
}

inline uint16_t Pixel(char letter) { return Palette().at(letter); }

inline Surface Make(const std::vector<std::string>& rows)
{
    Surface surface(static_cast<int>(rows.at(0).size()), static_cast<int>(rows.size()));
    for (int y = 0; y < surface.Height(); ++y) {
        for (int x = 0; x < surface.Width(); ++x) surface.At(x, y) = Pixel(rows[y][x]);
    }
    return surface;
}

// Letters back from pixels; '?' for a value the palette does not name.
inline std::vector<std::string> Read(const Surface& surface)
{
    std::vector<std::string> rows;
    for (int y = 0; y < surface.Height(); ++y) {
        std::string row;
        for (int x = 0; x < surface.Width(); ++x) {
            char letter = '?';
            for (const auto& [name, value] : Palette()) {
                if (value == surface.At(x, y)) letter = name;
            }
            row += letter;
        }
        rows.push_back(row);
    }
    return rows;
}

} // namespace pixel_art

// Draws into a test surface with the clip rectangle of a test; both are put back afterwards.
class DrawInto {
public:
    DrawInto(Surface& surface, Rect clip = Rect { 0, 0, Display::Width, Display::Height })
        : scope(&surface), previousClip(display.clip)
    {
        display.clip = clip;
    }
    ~DrawInto() { display.clip = previousClip; }

private:
    DrawTargetScope scope;
    Rect previousClip;
};
