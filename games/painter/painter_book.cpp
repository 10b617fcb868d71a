#include "games/painter/painter_book.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <system_error>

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
    return name.size() > 6 && name.compare(0, 2, "p_") == 0 && name.compare(name.size() - 4, 4, ".bmp") == 0;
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

// The oldest of the game's own pictures when there are more than it keeps; `fresh` is never it.
void GiveUpOldest(const std::filesystem::path& folder, const std::filesystem::path& fresh)
{
    namespace fs = std::filesystem;
    std::error_code error;
    int count = 0;
    fs::path oldest;
    fs::file_time_type oldestTime {};
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (!IsSavedPicture(name) || !it->is_regular_file(error) || it->is_symlink(error)) continue;
        ++count;
        if (it->path() == fresh) continue;
        const fs::file_time_type time = it->last_write_time(error);
        if (error) continue;
        if (oldest.empty() || time < oldestTime) oldest = it->path(), oldestTime = time;
    }
    if (count > KeptPictures && !oldest.empty()) fs::remove(oldest, error);
}

} // namespace

SaveResult SavePicture(const std::filesystem::path& folder, const std::vector<uint8_t>& bytes,
                       std::chrono::system_clock::time_point now)
{
    namespace fs = std::filesystem;
    SaveResult result;
    std::error_code error;
    fs::create_directories(folder, error);
    if (!fs::is_directory(folder, error)) {
        result.error = "cannot make the folder " + folder.string();
        return result;
    }
    const std::string stem = TimeName(now);
    fs::path file = folder / (stem + ".bmp");
    for (int n = 2; fs::exists(file, error) || fs::is_symlink(file, error); ++n) {
        file = folder / (stem + "_" + std::to_string(n) + ".bmp");
    }
    // Dot-named, so that a temporary left by a crash is never taken for a picture.
    const fs::path temporary = folder / ("." + stem + ".tmp");
    {
        std::ofstream stream(temporary, std::ios::binary | std::ios::trunc);
        if (stream) stream.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (stream) stream.close();
        if (!stream) {
            fs::remove(temporary, error);
            result.error = "cannot write " + temporary.string();
            return result;
        }
    }
    fs::rename(temporary, file, error);
    if (error) {
        result.error = "cannot name the picture " + file.string() + ": " + error.message();
        fs::remove(temporary, error);
        return result;
    }
    result.saved = true;
    result.file = file;
    GiveUpOldest(folder, file);
    return result;
}

} // namespace painter
