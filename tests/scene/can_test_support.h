// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "base/surface.h"
#include "support/temp_dir.h"
#include "tools/lib/can_writer.h"

// CAN fixtures written as letters: palette index 0 is black '.', then red, green, blue, white.
namespace can_art {

constexpr uint8_t Black = 0, Red = 1, Green = 2, Blue = 3, White = 4;

inline CanPalette Palette()
{
    CanPalette palette {};
    palette[Red] = CanColor { 255, 0, 0 };
    palette[Green] = CanColor { 0, 255, 0 };
    palette[Blue] = CanColor { 0, 0, 255 };
    palette[White] = CanColor { 255, 255, 255 };
    return palette;
}

// Letters for the 5-6-5 pixels of that palette; '?' for anything else.
inline std::vector<std::string> Read(const Surface& surface)
{
    static const std::map<uint16_t, char> letters {
        { 0x0000, '.' }, { 0xF800, 'R' }, { 0x07E0, 'G' }, { 0x001F, 'B' }, { 0xFFFF, 'W' },
    };
    std::vector<std::string> rows;
    for (int y = 0; y < surface.Height(); ++y) {
        std::string row;
        for (int x = 0; x < surface.Width(); ++x) {
            auto found = letters.find(surface.At(x, y));
            row += found == letters.end() ? '?' : found->second;
        }
        rows.push_back(row);
    }
    return rows;
}

// A frame that paints the whole rectangle of `area` pixels in one colour.
inline CanRawFrame Filled(int area, uint8_t color)
{
    return CanRawFrame { Palette(), { CanRun { 0, std::vector<uint8_t>(static_cast<size_t>(area), color) } } };
}

// Writes data_demo/can/<name>.can below the test's folder.
inline std::filesystem::path WriteCan(const TempDir& folder, const std::string& name, const std::vector<uint8_t>& bytes)
{
    std::filesystem::path file = folder / ("data_demo/can/" + name + ".can");
    std::filesystem::create_directories(file.parent_path());
    WriteCanFile(file.string(), bytes);
    return file;
}

} // namespace can_art
