// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// canenc: makes a CAN animation from a series of pictures (PNG, TGA or anything ImageMagick
// reads), all of one size.
//
//   canenc [--fps N] [--pos X,Y] [--full] OUT.can FRAME...
//
//   --fps N     frames per second (default 15)
//   --pos X,Y   where the rectangle lies on the scene's background (default 0,0)
//   --full      every frame paints the whole rectangle (default: only what changed)
//
// ImageMagick's convert brings all frames to one shared palette of at most 256 colours,
// without dithering, so that what does not move keeps its exact colour and costs nothing in
// the delta frames.

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "base/exception.h"
#include "tools/lib/can_writer.h"

namespace fs = std::filesystem;

namespace {

constexpr int ExitUsage = 2;
constexpr int ExitFailure = 1;
constexpr int MaxColors = 256;

int Usage()
{
    std::fprintf(stderr, "usage: canenc [--fps N] [--pos X,Y] [--full] OUT.can FRAME...\n");
    return ExitUsage;
}

// A picture path as ImageMagick should take it: absolute, so that a name beginning with "-"
// or looking like "format:name" is never read as an option or a coder, and without the
// "[...]" suffix that would pick frames out of the file.
std::string PicturePath(const std::string& given)
{
    if (!given.empty() && given.back() == ']') throw Exception("canenc: picture names may not end in \"]\": %s", given.c_str());
    std::error_code error;
    if (!fs::is_regular_file(given, error)) throw Exception("canenc: no picture %s", given.c_str());
    return fs::absolute(given).string();
}

// Runs a program (no shell in between) and gives what it wrote; throws when it fails.
std::string RunAndRead(const std::vector<std::string>& arguments)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) throw Exception("canenc: cannot make a pipe");
    const pid_t child = fork();
    if (child < 0) throw Exception("canenc: cannot start %s", arguments[0].c_str());
    if (child == 0) {
        dup2(pipeEnds[1], STDOUT_FILENO);
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        std::vector<char*> argv;
        for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    close(pipeEnds[1]);
    std::string output;
    char buffer[65536];
    ssize_t got;
    while ((got = read(pipeEnds[0], buffer, sizeof buffer)) > 0) output.append(buffer, static_cast<size_t>(got));
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw Exception("canenc: %s failed (is ImageMagick installed?)", arguments[0].c_str());
    return output;
}

struct Size {
    int width = 0;
    int height = 0;
};

Size CommonSize(const std::vector<std::string>& pictures)
{
    std::vector<std::string> command { "identify", "-format", "%w %h\\n" };
    command.insert(command.end(), pictures.begin(), pictures.end());
    std::istringstream sizes(RunAndRead(command));
    Size first;
    Size each;
    size_t count = 0;
    while (sizes >> each.width >> each.height) {
        if (count == 0) first = each;
        if (each.width != first.width || each.height != first.height)
            throw Exception("canenc: %s is %dx%d, the first frame %dx%d", pictures[count].c_str(), each.width,
                            each.height, first.width, first.height);
        ++count;
    }
    if (count != pictures.size()) throw Exception("canenc: identify read %zu of %zu pictures", count, pictures.size());
    return first;
}

// ImageMagick refuses pictures wider or taller than this, so long movies go in rows of frames.
constexpr int MaxStripSide = 16000;

size_t StripColumns(Size size, size_t frameCount)
{
    const size_t fit = static_cast<size_t>(std::max(1, MaxStripSide / std::max(1, size.width)));
    return std::max<size_t>(1, std::min(frameCount, fit));
}

// Every frame, side by side in rows, reduced together to one palette, as 8-bit RGB (a binary PPM).
std::string QuantisedStrip(const std::vector<std::string>& pictures, Size size)
{
    const size_t columns = StripColumns(size, pictures.size());
    std::vector<std::string> command { "convert" };
    for (size_t first = 0; first < pictures.size(); first += columns) {
        command.emplace_back("(");
        for (size_t i = first; i < std::min(pictures.size(), first + columns); ++i) command.push_back(pictures[i]);
        for (const char* option : { "-alpha", "off", "+append", ")" }) command.emplace_back(option);
    }
    for (const char* option : { "-background", "black", "-append", "+dither", "-colors", "256", "-depth", "8", "ppm:-" })
        command.emplace_back(option);
    return RunAndRead(command);
}

// Splits the strip into frames of the movie, indexing every colour in one palette.
void ReadStrip(const std::string& ppm, Size size, size_t frameCount, CanMovie& movie)
{
    const size_t columns = StripColumns(size, frameCount);
    const size_t rows = (frameCount + columns - 1) / columns;
    std::istringstream header(ppm);
    std::string magic;
    int width = 0, height = 0, maximum = 0;
    header >> magic >> width >> height >> maximum;
    header.get();
    const size_t start = static_cast<size_t>(header.tellg());
    if (magic != "P6" || maximum != 255 || width != size.width * static_cast<int>(columns) ||
        height != size.height * static_cast<int>(rows) || ppm.size() - start < static_cast<size_t>(width) * height * 3)
        throw Exception("canenc: convert gave a picture this tool cannot read");

    CanPalette palette {};
    std::map<uint32_t, uint8_t> indexOf;
    movie.width = size.width;
    movie.height = size.height;
    movie.frames.assign(frameCount, CanPicture {});
    for (size_t frame = 0; frame < frameCount; ++frame)
        movie.frames[frame].pixels.resize(static_cast<size_t>(size.width) * size.height);
    const auto* rgb = reinterpret_cast<const uint8_t*>(ppm.data() + start);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x, rgb += 3) {
            const uint32_t key = static_cast<uint32_t>(rgb[0]) << 16 | rgb[1] << 8 | rgb[2];
            auto found = indexOf.find(key);
            if (found == indexOf.end()) {
                if (indexOf.size() == MaxColors) throw Exception("canenc: more than 256 colours after quantising");
                const auto index = static_cast<uint8_t>(indexOf.size());
                palette[index] = CanColor { rgb[0], rgb[1], rgb[2] };
                found = indexOf.emplace(key, index).first;
            }
            const size_t frame = static_cast<size_t>(y / size.height) * columns + static_cast<size_t>(x / size.width);
            if (frame >= frameCount) continue;  // the padding after the last frame
            movie.frames[frame].pixels[static_cast<size_t>(y % size.height) * size.width + x % size.width] = found->second;
        }
    }
    for (CanPicture& frame : movie.frames) frame.palette = palette;
}

int Run(int argc, char** argv)
{
    CanMovie movie;
    CanEncodeOptions options;
    int i = 1;
    for (; i < argc && argv[i][0] == '-' && argv[i][1] == '-'; ++i) {
        const std::string option = argv[i];
        if (option == "--full") {
            options.delta = false;
        } else if (option == "--fps" && i + 1 < argc) {
            movie.framesPerSecond = std::atoi(argv[++i]);
        } else if (option == "--pos" && i + 1 < argc && std::sscanf(argv[i + 1], "%d,%d", &movie.x, &movie.y) == 2) {
            ++i;
        } else {
            return Usage();
        }
    }
    if (argc - i < 2) return Usage();
    const std::string output = argv[i++];
    std::vector<std::string> pictures;
    for (; i < argc; ++i) pictures.push_back(PicturePath(argv[i]));

    const Size size = CommonSize(pictures);
    ReadStrip(QuantisedStrip(pictures, size), size, pictures.size(), movie);
    const std::vector<uint8_t> bytes = EncodeCan(movie, options);
    WriteCanFile(output, bytes);
    std::printf("%s: %zu frames of %dx%d at %d,%d, %d per second, %zu bytes\n", output.c_str(), movie.frames.size(),
                movie.width, movie.height, movie.x, movie.y, movie.framesPerSecond, bytes.size());
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    try {
        return Run(argc, argv);
    } catch (const Exception& error) {
        std::fprintf(stderr, "%s\n", error.Text());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "canenc: %s\n", error.what());
    }
    return ExitFailure;
}
