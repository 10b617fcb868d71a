// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "games/painter/painter_book.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string_view>
#include <system_error>
#include <tuple>

#include "base/safe_file.h"

namespace painter {

const Colour Palette[PaletteSize] = {
    { 10, 10, 10 },   { 255, 255, 255 }, { 180, 180, 180 }, { 46, 46, 255 }, { 57, 200, 240 },
    { 161, 2, 220 },  { 220, 80, 220 },  { 255, 6, 8 },     { 255, 230, 16 }, { 246, 123, 1 },
    { 143, 71, 0 },   { 0, 145, 0 },     { 0, 240, 0 },     { 120, 120, 0 },
};

int PaletteIndexAt(int y)
{
    const int index = static_cast<int>(y * 0.03076923076923077);
    return std::clamp(index, 0, PaletteSize - 1);
}

std::vector<Point> StrokeStamps(int x, int y, int previousX, int previousY, int half)
{
    const double dx = previousX - x, dy = previousY - y;
    const int distance = static_cast<int>(std::sqrt(dx * dx + dy * dy));
    const int count = std::max(distance / 2, 1);
    std::vector<Point> stamps;
    stamps.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / count;
        stamps.push_back(Point { static_cast<int>(x + t * dx) - half, static_cast<int>(y + t * dy) - half });
    }
    return stamps;
}

std::vector<int> ChoosePictures()
{
    std::vector<int> chosen;
    while (static_cast<int>(chosen.size()) < ShownPictures) {
        const int k = std::rand() % PictureCount;
        if (std::find(chosen.begin(), chosen.end(), k) == chosen.end()) chosen.push_back(k);
    }
    return chosen;
}

namespace {

void Put16(std::vector<uint8_t>& out, size_t at, uint32_t value)
{
    out[at] = static_cast<uint8_t>(value);
    out[at + 1] = static_cast<uint8_t>(value >> 8);
}

void Put32(std::vector<uint8_t>& out, size_t at, uint32_t value)
{
    for (int i = 0; i < 4; ++i) out[at + static_cast<size_t>(i)] = static_cast<uint8_t>(value >> (8 * i));
}

uint8_t Widen(uint16_t pixel, uint16_t mask, int shift, int loss)
{
    return static_cast<uint8_t>(((pixel & mask) >> shift) << loss);
}

} // namespace

std::vector<uint8_t> EncodeBmp(const Surface& surface, const Rect& region, const PixelLayout& layout)
{
    // Only what lies on the surface is read; the rest of the region stays black.
    const int width = std::max(region.Width(), 0), height = std::max(region.Height(), 0);
    const size_t rowSize = (static_cast<size_t>(width) * 3 + 3) / 4 * 4;
    const size_t imageSize = rowSize * static_cast<size_t>(height);
    std::vector<uint8_t> out(54 + imageSize, 0);
    out[0] = 'B';
    out[1] = 'M';
    Put32(out, 2, static_cast<uint32_t>(out.size()));
    Put32(out, 10, 54);
    Put32(out, 14, 40);
    Put32(out, 18, static_cast<uint32_t>(width));
    Put32(out, 22, static_cast<uint32_t>(height));
    Put16(out, 26, 1);
    Put16(out, 28, 24);
    Put32(out, 34, static_cast<uint32_t>(imageSize));
    for (int row = 0; row < height; ++row) {
        const int y = region.top + height - 1 - row;
        uint8_t* to = out.data() + 54 + rowSize * static_cast<size_t>(row);
        if (y < 0 || y >= surface.Height()) continue;
        for (int column = 0; column < width; ++column) {
            const int x = region.left + column;
            if (x < 0 || x >= surface.Width()) continue;
            const uint16_t pixel = surface.At(x, y);
            to[3 * column] = Widen(pixel, layout.blueMask, layout.blueShift, layout.blueLoss);
            to[3 * column + 1] = Widen(pixel, layout.greenMask, layout.greenShift, layout.greenLoss);
            to[3 * column + 2] = Widen(pixel, layout.redMask, layout.redShift, layout.redLoss);
        }
    }
    return out;
}

bool IsSavedPicture(const std::string& name)
{
    // "p_" + the time the game writes + an optional "_N" for later saves in the same second.
    constexpr std::string_view Pattern = "p_0000-00-00_00-00-00";
    constexpr std::string_view Extension = ".bmp";
    constexpr size_t MaxTurnDigits = 9;
    auto digit = [](char c) { return c >= '0' && c <= '9'; };
    if (name.size() < Pattern.size() + Extension.size()) return false;
    for (size_t i = 0; i < Pattern.size(); ++i) {
        if (Pattern[i] == '0' ? !digit(name[i]) : name[i] != Pattern[i]) return false;
    }
    if (name.compare(name.size() - Extension.size(), Extension.size(), Extension) != 0) return false;
    const std::string_view turn = std::string_view(name).substr(Pattern.size(), name.size() - Pattern.size() - Extension.size());
    if (turn.empty()) return true;
    return turn.size() >= 2 && turn.size() <= MaxTurnDigits + 1 && turn[0] == '_' &&
           std::all_of(turn.begin() + 1, turn.end(), digit);
}

namespace {

std::string TimeName(std::chrono::system_clock::time_point now)
{
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm utc {};
    gmtime_r(&seconds, &utc);
    char name[64];
    std::snprintf(name, sizeof name, "p_%d-%02d-%02d_%02d-%02d-%02d", utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday,
                  utc.tm_hour, utc.tm_min, utc.tm_sec);
    return name;
}

// Where a picture stands among those saved within the same second: "p_<time>.bmp" first, then
// "p_<time>_2.bmp", "p_<time>_3.bmp", ... in the order of their numbers, so "_10" comes after "_9".
std::pair<std::string, unsigned long> SecondAndTurn(const std::string& name)
{
    const std::string stem = name.substr(0, name.size() - std::string_view(".bmp").size());
    const size_t mark = stem.rfind('_');
    // The time itself holds two marks ("p_<date>_<time>"); a third one starts the turn.
    if (mark == std::string::npos || std::count(stem.begin(), stem.end(), '_') < 3) return { stem, 1 };
    const std::string turn = stem.substr(mark + 1);
    if (turn.empty() || turn.size() > 9 || !std::all_of(turn.begin(), turn.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return { stem, 1 };
    return { stem.substr(0, mark), std::stoul(turn) };
}

// While the folder holds more than `keep` of the game's own pictures, the oldest of them goes:
// one, never more, whatever the count (a folder left fuller by saves cut short shrinks no
// further than that). `fresh` is never the one. The file system keeps write times in coarse
// steps (a few milliseconds), so pictures saved close together share one: among them, the
// name's second and turn tell which came first.
void GiveUpOldest(const std::filesystem::path& folder, const std::filesystem::path& fresh, int keep)
{
    namespace fs = std::filesystem;
    if (keep <= KeepEveryPicture) return;
    std::error_code error;
    std::vector<std::tuple<fs::file_time_type, std::pair<std::string, unsigned long>, fs::path>> older;
    int count = 0;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (!IsSavedPicture(name) || !it->is_regular_file(error) || it->is_symlink(error)) continue;
        ++count;
        if (it->path() == fresh) continue;
        const fs::file_time_type time = it->last_write_time(error);
        if (error) continue;
        older.emplace_back(time, SecondAndTurn(name), it->path());
    }
    if (count <= keep || older.empty()) return;
    fs::remove(std::get<2>(*std::min_element(older.begin(), older.end())), error);
}

// Temporaries are dot-named, so that one left by a crash is never taken for a picture: ".p_<pid>.<n>.tmp".
constexpr const char* TempPrefix = ".p_";

} // namespace

SaveResult SavePicture(const std::filesystem::path& folder, const std::vector<uint8_t>& bytes,
                       std::chrono::system_clock::time_point now, int keep)
{
    namespace fs = std::filesystem;
    SaveResult result;
    std::error_code error;
    const bool made = fs::create_directories(folder, error);
    if (!fs::is_directory(folder, error)) {
        result.error = "cannot make the folder " + folder.string();
        return result;
    }
    if (made) {
        // The new folder's own name lives in the folder above it.
        fs::path absolute = fs::absolute(folder, error).lexically_normal();
        if (!absolute.has_filename()) absolute = absolute.parent_path();
        SyncFolder(absolute.parent_path());
    }
    PendingFile pending(folder, TempPrefix,
                        std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    if (!pending.Written()) {
        result.error = "cannot write " + pending.TemporaryPath().string() + ": " + std::strerror(pending.Error());
        return result;
    }
    // A picture that appeared since the look (another game saving in the same second) is never
    // written over: the next turn's name is tried instead.
    const std::string stem = TimeName(now);
    for (int n = 1;; ++n) {
        const fs::path file = folder / (n == 1 ? stem + ".bmp" : stem + "_" + std::to_string(n) + ".bmp");
        const PendingFile::Naming naming = pending.TakeNewName(file);
        if (naming == PendingFile::Naming::Taken) continue;
        if (naming == PendingFile::Naming::Failed) {
            result.error = "cannot name the picture " + file.string() + ": " + std::strerror(pending.Error());
            return result;
        }
        result.saved = true;
        result.file = file;
        break;
    }
    GiveUpOldest(folder, result.file, keep);
    return result;
}

} // namespace painter
