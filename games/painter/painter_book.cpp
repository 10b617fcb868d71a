#include "games/painter/painter_book.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <string_view>
#include <system_error>
#include <tuple>
#include <unistd.h>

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

// The oldest of the game's own pictures go while there are more than it keeps (more than one
// when a save was cut short before it could make room); `fresh` is never one of them. The file
// system keeps write times in coarse steps (a few milliseconds), so pictures saved close
// together share one: among them, the name's second and turn tell which came first.
void GiveUpOldest(const std::filesystem::path& folder, const std::filesystem::path& fresh)
{
    namespace fs = std::filesystem;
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
    std::sort(older.begin(), older.end());
    for (size_t i = 0; count > KeptPictures && i < older.size(); ++i, --count) fs::remove(std::get<2>(older[i]), error);
}

// Temporaries are dot-named, so that one left by a crash is never taken for a picture, and
// carry the writer's process: ".p_<pid>.<n>.tmp".
constexpr std::string_view TempPrefix = ".p_";
constexpr std::string_view TempSuffix = ".tmp";

bool AllDigits(std::string_view text)
{
    return !text.empty() && text.size() <= 10 &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The process that wrote the temporary `name`; 0 when the name is not one of ours.
pid_t TempOwner(std::string_view name)
{
    if (name.size() <= TempPrefix.size() + TempSuffix.size() || name.substr(0, TempPrefix.size()) != TempPrefix ||
        name.substr(name.size() - TempSuffix.size()) != TempSuffix)
        return 0;
    const std::string_view middle = name.substr(TempPrefix.size(), name.size() - TempPrefix.size() - TempSuffix.size());
    const size_t dot = middle.find('.');
    if (dot == std::string_view::npos || !AllDigits(middle.substr(0, dot)) || !AllDigits(middle.substr(dot + 1))) return 0;
    const long long pid = std::atoll(std::string(middle.substr(0, dot)).c_str());
    return pid > 0 && pid <= INT_MAX ? static_cast<pid_t>(pid) : 0;
}

// A save killed before its picture took its name leaves the temporary; the next save clears
// away those whose process is gone, so they never pile up. Another running game's are left.
void RemoveDeadTemps(const std::filesystem::path& folder)
{
    namespace fs = std::filesystem;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const pid_t owner = TempOwner(it->path().filename().string());
        if (owner == 0 || owner == getpid()) continue;
        if (::kill(owner, 0) == 0 || errno != ESRCH) continue;
        std::error_code ignored;
        fs::remove(it->path(), ignored);
    }
}

bool WriteAll(int fd, const std::vector<uint8_t>& bytes)
{
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t put = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) return false;
        done += static_cast<size_t>(put);
    }
    return true;
}

// Flushes the folder itself, so that a name given in it outlives a power cut.
void SyncFolder(const std::filesystem::path& folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// A new temporary in `folder` holding `bytes` on the disk; empty (and nothing left) on failure,
// with the reason in `error`.
std::filesystem::path WriteTemp(const std::filesystem::path& folder, const std::vector<uint8_t>& bytes, std::string& error)
{
    static std::atomic<unsigned> counter { 0 };
    std::filesystem::path temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
        temporary = folder / (std::string(TempPrefix) + std::to_string(getpid()) + "." + std::to_string(counter++) +
                              std::string(TempSuffix));
        // Never through a link or over a file that is there.
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) {
        error = "cannot write " + temporary.string() + ": " + std::strerror(errno);
        return {};
    }
    // The data reaches the disk before the picture takes its name: a picture that was reported
    // saved is whole after a crash or a power cut too. A full disk may show only here.
    bool written = WriteAll(fd, bytes);
    int why = errno;
    if (written && ::fsync(fd) != 0) written = false, why = errno;
    if (::close(fd) != 0 && written) written = false, why = errno;
    if (!written) {
        ::unlink(temporary.c_str());
        error = "cannot write " + temporary.string() + ": " + std::strerror(why);
        return {};
    }
    return temporary;
}

} // namespace

SaveResult SavePicture(const std::filesystem::path& folder, const std::vector<uint8_t>& bytes,
                       std::chrono::system_clock::time_point now)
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
    RemoveDeadTemps(folder);
    const fs::path temporary = WriteTemp(folder, bytes, result.error);
    if (temporary.empty()) return result;

    // The name is taken with a hard link, which fails when the name is there: a picture that
    // appeared since the look (another game saving in the same second) is never written over.
    const std::string stem = TimeName(now);
    fs::path file;
    for (int n = 1; result.error.empty(); ++n) {
        file = folder / (n == 1 ? stem + ".bmp" : stem + "_" + std::to_string(n) + ".bmp");
        if (fs::exists(file, error) || fs::is_symlink(file, error)) continue;
        if (::link(temporary.c_str(), file.c_str()) == 0) break;
        if (errno == EEXIST) continue;
        // File systems without hard links: a rename into the free name is the next best thing.
        if (::rename(temporary.c_str(), file.c_str()) == 0) break;
        result.error = "cannot name the picture " + file.string() + ": " + std::strerror(errno);
    }
    ::unlink(temporary.c_str());
    if (!result.error.empty()) return result;
    SyncFolder(folder);
    result.saved = true;
    result.file = file;
    GiveUpOldest(folder, file);
    return result;
}

} // namespace painter
