#include "games/alchemist/brick_map.h"

#include <cctype>
#include <cstdio>

#include "base/exception.h"
#include "resources/resource_path.h"

namespace alchemist {

namespace {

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
    while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end])) && value < 1000000) {
        value = value * 10 + (text[end] - '0');
        ++end;
    }
    if (end == digits) return false;
    while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
    number = static_cast<int>(text[at] == '-' ? -value : value);
    at = end;
    return true;
}

// The next line of the map, without its line end; false at the end of the text.
bool NextLine(std::string_view text, size_t& at, std::string_view& line)
{
    if (at >= text.size()) return false;
    size_t end = text.find('\n', at);
    if (end == std::string_view::npos) end = text.size();
    line = text.substr(at, end - at);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    at = end + 1;
    return true;
}

bool IsBlank(std::string_view line)
{
    for (char c : line) {
        if (!std::isspace(static_cast<unsigned char>(c))) return false;
    }
    return true;
}

} // namespace

void BrickMap::Frame()
{
    for (auto& column : cells) column.fill(Cell{});
    for (int row = 0; row < Rows; ++row) {
        At(0, row).kind = Wall;
        At(Columns - 1, row).kind = Wall;
    }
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
    const size_t afterNumbers = at;
    SkipSpace(text, at);
    if (at < text.size() && text[at] == ')') ++at;
    else at = afterNumbers;

    // The rest of the header's line starts the map only when it holds something.
    std::string_view line;
    size_t next = at;
    if (NextLine(text, next, line) && IsBlank(line)) at = next;

    for (int row = 1; row <= InnerRows && NextLine(text, at, line); ++row) {
        for (int column = 1; column <= InnerColumns && column <= static_cast<int>(line.size()); ++column) {
            const char c = line[column - 1];
            if (!std::isdigit(static_cast<unsigned char>(c))) continue;
            const int colour = c - '0';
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
