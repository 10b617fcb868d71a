// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/lib/can_writer.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include "base/exception.h"

namespace {

// Builds palette animations as bytes: six little-endian 32-bit header numbers, then for each frame
// 768 palette bytes, its runs and a pair of end markers. Both encoders append to one growing
// vector through the Put helpers, so the order of the calls is the file layout. The raw encoder
// stores the runs it is handed, while the picture encoder first checks the movie and then works
// out each frame's runs against the frame before. Neither touches the disk; writing the finished
// bytes is a separate last step.
constexpr int32_t EndMarker = -1;

void PutInt32(std::vector<uint8_t>& bytes, int32_t value)
{
    const auto bits = static_cast<uint32_t>(value);
    // Low byte first whatever the host's own order: 258 is stored as 2, 1, 0, 0.
    for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<uint8_t>(bits >> shift));
}

void PutPalette(std::vector<uint8_t>& bytes, const CanPalette& palette)
{
    for (const CanColor& color : palette) {
        bytes.push_back(color.red);
        bytes.push_back(color.green);
        bytes.push_back(color.blue);
    }
}

// `skip` counts from the end of the frame's previous run, not from the start of the rectangle.
void PutRun(std::vector<uint8_t>& bytes, int skip, const uint8_t* pixels, int count)
{
    PutInt32(bytes, skip);
    PutInt32(bytes, count);
    bytes.insert(bytes.end(), pixels, pixels + count);
}

void PutHeader(std::vector<uint8_t>& bytes, const CanHeader& header)
{
    for (int value : { header.width, header.height, header.x, header.y, header.frameCount, header.framesPerSecond })
        PutInt32(bytes, value);
}

void CheckMovie(const CanMovie& movie)
{
    if (movie.width <= 0 || movie.height <= 0)
        throw Exception("CAN: a rectangle of %dx%d pixels cannot be animated", movie.width, movie.height);
    if (movie.framesPerSecond < 0) throw Exception("CAN: %d frames per second", movie.framesPerSecond);
    // Computed only after both sides are known to be positive, since a negative one would wrap in
    // the cast.
    const size_t area = static_cast<size_t>(movie.width) * movie.height;
    for (size_t i = 0; i < movie.frames.size(); ++i) {
        if (movie.frames[i].pixels.size() != area)
            throw Exception("CAN: frame %zu has %zu pixels for a rectangle of %dx%d", i + 1,
                            movie.frames[i].pixels.size(), movie.width, movie.height);
    }
}

// The pixels of `frame` whose colour differs from the same pixel of `before` (every pixel when
// there is no frame before), as runs that skip unchanged stretches of at least `minimumSkip`.
void PutChangedRuns(std::vector<uint8_t>& bytes, const CanPicture& frame, const CanPicture* before, int minimumSkip)
{
    const size_t area = frame.pixels.size();
    auto changed = [&](size_t i) {
        // Colours are compared, not indices, because each frame has its own palette: a pixel may
        // change index and still count as unchanged.
        return !before || frame.palette[frame.pixels[i]] != before->palette[before->pixels[i]];
    };
    size_t position = 0; // where the cursor stands after the last run
    size_t i = 0;
    while (i < area) {
        while (i < area && !changed(i)) ++i;
        if (i == area) break;
        // A run goes on through short unchanged stretches, ending at a long one or the end.
        size_t end = i;
        size_t lastChanged = i;
        // With minimumSkip 8 and changes at 0 and 5, pixels 6 to 13 must all be unchanged to end
        // the run; a change at 13 would carry it on.
        while (end < area) {
            if (changed(end)) {
                lastChanged = end;
            } else if (end - lastChanged >= static_cast<size_t>(minimumSkip)) {
                break;
            }
            ++end;
        }
        // Leaves out the unchanged tail the scan has passed over. In that example the run covers 0
        // to 5, and a next change at 20 is stored with skip 14.
        const size_t runEnd = lastChanged + 1;
        PutRun(bytes, static_cast<int>(i - position), frame.pixels.data() + i, static_cast<int>(runEnd - i));
        position = runEnd;
        i = runEnd;
    }
}

} // namespace

std::vector<uint8_t> EncodeCanRaw(const CanHeader& header, const std::vector<CanRawFrame>& frames)
{
    std::vector<uint8_t> bytes;
    PutHeader(bytes, header);
    for (const CanRawFrame& frame : frames) {
        PutPalette(bytes, frame.palette);
        for (const CanRun& run : frame.runs) {
            PutInt32(bytes, run.skip);
            // Zero is an override too: the stored count is then 0 though the run's pixels still
            // follow.
            PutInt32(bytes, run.countOverride >= 0 ? run.countOverride : static_cast<int>(run.pixels.size()));
            bytes.insert(bytes.end(), run.pixels.begin(), run.pixels.end());
        }
        // The two markers stand where another run's skip and count would.
        PutInt32(bytes, EndMarker);
        PutInt32(bytes, EndMarker);
    }
    return bytes;
}

std::vector<uint8_t> EncodeCan(const CanMovie& movie, const CanEncodeOptions& options)
{
    CheckMovie(movie);
    std::vector<uint8_t> bytes;
    PutHeader(bytes, CanHeader { movie.width, movie.height, movie.x, movie.y, static_cast<int>(movie.frames.size()),
                                 movie.framesPerSecond });
    const CanPicture* before = nullptr;
    for (const CanPicture& frame : movie.frames) {
        PutPalette(bytes, frame.palette);
        // A negative minimumSkip would become a huge size_t, and no unchanged stretch could end a
        // run.
        PutChangedRuns(bytes, frame, options.delta ? before : nullptr, std::max(options.minimumSkip, 1));
        PutInt32(bytes, EndMarker);
        PutInt32(bytes, EndMarker);
        before = &frame;
    }
    return bytes;
}

void WriteCanFile(const std::string& path, const std::vector<uint8_t>& bytes)
{
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "wb"), std::fclose);
    if (!file) throw Exception("CAN: cannot write %s", path.c_str());
    if (std::fwrite(bytes.data(), 1, bytes.size(), file.get()) != bytes.size())
        throw Exception("CAN: cannot write %s", path.c_str());
    // Closed by hand because buffered bytes may fail to reach the disk only now, and the deleter
    // would drop that result. Releasing first prevents a second close.
    if (std::fclose(file.release()) != 0) throw Exception("CAN: cannot write %s", path.c_str());
}
