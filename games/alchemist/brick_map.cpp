// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "games/alchemist/brick_map.h"

#include <cctype>
#include <cstdio>

#include "base/exception.h"
#include "resources/resource_path.h"

namespace alchemist {

namespace {

// Turns a level's text into a grid of cells framed by walls and floor. The small readers take the
// position by reference and move it past what they accept, so ParseBrickMap can go through the
// header piece by piece and throw when one is missing. The map after it is addressed by index and
// not line by line, which is why its line ends are made uniform first.
void SkipSpace(std::string_view text, size_t& at)
{
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
}

bool ReadWord(std::string_view text, size_t& at, std::string_view word)
{
    if (text.substr(at, word.size()) != word) return false;
    at += word.size();
    return true;
}

bool ReadNumber(std::string_view text, size_t& at, int& number)
{
    SkipSpace(text, at);
    size_t end = at;
    if (end < text.size() && (text[end] == '-' || text[end] == '+')) ++end;
    const size_t digits = end;
    long long value = 0;
    // Digits stop counting once the value reaches 1000000, which keeps it well inside an int; the
    // loop further down skips the rest. "12345678" gives 1234567, and reading goes on after the 8.
    while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end])) && value < 1000000) {
        value = value * 10 + (text[end] - '0');
        ++end;
    }
    // A sign alone is no number. The position has then moved past the white space but not past the
    // sign.
    if (end == digits) return false;
    while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
    number = static_cast<int>(text[at] == '-' ? -value : value);
    at = end;
    return true;
}

// The text after the header with every "\r\n" made one "\n", as a file read as text sees it;
// a lone "\r" stays a character.
std::string WithPlainLineEnds(std::string_view text)
{
    std::string plain;
    plain.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        plain += text[i];
    }
    return plain;
}

} // namespace

void BrickMap::Frame()
{
    for (auto& column : cells) column.fill(Cell{});
    for (int row = 0; row < Rows; ++row) {
        At(0, row).kind = Wall;
        At(Columns - 1, row).kind = Wall;
    }
    // Starts at 1 and ends before the last column, so the bottom corners stay wall.
    for (int column = 1; column < Columns - 1; ++column) {
        At(column, 0).kind = Wall;
        At(column, Rows - 1).kind = Floor;
    }
}

BrickMap ParseBrickMap(std::string_view text, const std::string& path)
{
    BrickMap map;
    map.Frame();
    size_t at = 0;
    if (!ReadWord(text, at, "(maxVel") || !ReadNumber(text, at, map.maxVx) || !ReadNumber(text, at, map.maxVy)) {
        throw Exception("Script file broken: %s", path.c_str());
    }
    // White space after the numbers goes with the header, and so does a closing parenthesis;
    // the map starts with the very next character, which may well be a line end.
    SkipSpace(text, at);
    if (at < text.size() && text[at] == ')') ++at;

    const std::string cells = WithPlainLineEnds(text.substr(at));
    for (int row = 1; row <= InnerRows; ++row) {
        const size_t group = static_cast<size_t>(row - 1) * MapGroupLength;
        for (int column = 1; column <= InnerColumns; ++column) {
            // Row 2, column 3 is character 17 + 2 = 19. The 17th character of each group is never
            // looked at.
            const size_t index = group + static_cast<size_t>(column - 1);
            // The text has run out, and Frame has already emptied the cells that remain.
            if (index >= cells.size()) return map;
            const char c = cells[index];
            if (!std::isdigit(static_cast<unsigned char>(c))) continue;
            const int colour = c - '0';
            // Colours 5 to 9 would index past the brick pictures when drawn.
            if (colour >= BrickColours) throw Exception("Script file broken: %s", path.c_str());
            map.At(column, row) = Cell{ Brick, static_cast<uint8_t>(colour), 0 };
        }
    }
    return map;
}

const LevelFiles BrickMaps(ResourceKind::TextScript, "bitmaps\\alchemist\\map%02d");

std::string BrickMapPath(int level) { return BrickMaps.Path(level); }

bool BrickMapExists(int level) { return BrickMaps.Exists(level); }

BrickMap LoadBrickMap(int level) { return ParseBrickMap(BrickMaps.ReadText(level), BrickMapPath(level)); }

} // namespace alchemist
