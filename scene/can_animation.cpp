// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scene/can_animation.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <new>

#include "graphics/display.h"
#include "base/surface.h"
#include "base/exception.h"

namespace {

// Errors name the file; a very long path is cut so that the fault itself still shows.
constexpr int PathShown = 150;

int32_t ReadInt32(const uint8_t* bytes)
{
    return static_cast<int32_t>(static_cast<uint32_t>(bytes[0]) | static_cast<uint32_t>(bytes[1]) << 8 |
                                static_cast<uint32_t>(bytes[2]) << 16 | static_cast<uint32_t>(bytes[3]) << 24);
}

// One row's share of a run. The pointers never overlap (the file's bytes and the picture's
// pixels), and the loop is kept to one lookup and one store a pixel, with no branch, so that
// the compiler turns it into vector code.
void PaintRun(uint16_t* __restrict out, const uint8_t* __restrict indices, int count, const uint16_t* __restrict palette)
{
    for (int i = 0; i < count; ++i) out[i] = palette[indices[i]];
}

std::vector<uint8_t> ReadWholeFile(const std::string& path)
{
    std::error_code error;
    // Only plain files: a folder or a pipe under that name is as good as missing.
    if (!std::filesystem::is_regular_file(path, error)) throw Exception("CAN animation not found: %s!", path.c_str());
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) throw Exception("CAN animation not found: %s!", path.c_str());
    std::vector<uint8_t> bytes;
    try {
        const uintmax_t size = std::filesystem::file_size(path, error);
        if (!error) bytes.reserve(static_cast<size_t>(size));
        uint8_t chunk[65536];
        size_t got;
        while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) bytes.insert(bytes.end(), chunk, chunk + got);
    } catch (const std::bad_alloc&) {
        std::fclose(file);
        throw Exception("Not enough memory!");
    }
    std::fclose(file);
    return bytes;
}

} // namespace

void CanAnimation::Load(const std::string& path)
{
    Clear();
    Parse(ReadWholeFile(path), path);
}

void CanAnimation::Clear()
{
    data.clear();
    data.shrink_to_fit();
    frameOffsets.clear();
    frameOffsets.shrink_to_fit();
    width = height = x = y = frameCount = framesPerSecond = 0;
}

void CanAnimation::Parse(std::vector<uint8_t> bytes, const std::string& path)
{
    Clear();
    const char* shown = path.c_str();
    if (bytes.size() < HeaderSize) {
        throw Exception("Damaged CAN animation %.*s: %zu bytes, shorter than its header", PathShown, shown,
                        bytes.size());
    }
    const int32_t header[6] = { ReadInt32(&bytes[0]), ReadInt32(&bytes[4]), ReadInt32(&bytes[8]),
                                ReadInt32(&bytes[12]), ReadInt32(&bytes[16]), ReadInt32(&bytes[20]) };
    if (header[0] <= 0 || header[1] <= 0) {
        throw Exception("Damaged CAN animation %.*s: its rectangle is %dx%d", PathShown, shown, header[0], header[1]);
    }
    if (header[4] < 0) throw Exception("Damaged CAN animation %.*s: %d frames", PathShown, shown, header[4]);
    if (header[5] < 0) {
        throw Exception("Damaged CAN animation %.*s: %d frames per second", PathShown, shown, header[5]);
    }
    width = header[0];
    height = header[1];
    x = header[2];
    y = header[3];
    frameCount = header[4];
    framesPerSecond = header[5];
    data = std::move(bytes);
    try {
        CheckFrames(path);
    } catch (...) {
        Clear();
        throw;
    }
}

void CanAnimation::CheckFrames(const std::string& path)
{
    const char* shown = path.c_str();
    const long long area = static_cast<long long>(width) * height;
    auto cutShort = [&](int frame) {
        return Exception("Damaged CAN animation %.*s: it ends inside frame %d of %d", PathShown, shown, frame,
                         frameCount);
    };
    size_t offset = HeaderSize;
    for (int frame = 1; frame <= frameCount; ++frame) {
        if (data.size() - offset < PaletteSize) throw cutShort(frame);
        frameOffsets.push_back(offset);
        offset += PaletteSize;
        long long position = 0;
        for (;;) {
            if (data.size() - offset < RunHeaderSize) throw cutShort(frame);
            const int32_t skip = ReadInt32(&data[offset]);
            const int32_t count = ReadInt32(&data[offset + 4]);
            offset += RunHeaderSize;
            if (skip < 0 && count < 0) break;
            if (skip < 0 || count < 0) {
                throw Exception("Damaged CAN animation %.*s: frame %d has a skip of %d and a run of %d", PathShown,
                                shown, frame, skip, count);
            }
            // A skip may run off the end as long as nothing is painted there; capping keeps
            // a long series of huge skips from overflowing.
            position = std::min(position + skip, area + 1);
            if (count == 0) continue;
            if (static_cast<size_t>(count) > data.size() - offset) throw cutShort(frame);
            if (position + count > area) {
                throw Exception("Damaged CAN animation %.*s: frame %d paints past the end of its %dx%d rectangle",
                                PathShown, shown, frame, width, height);
            }
            position += count;
            offset += static_cast<size_t>(count);
        }
    }
}

bool CanAnimation::FitsInside(int surfaceWidth, int surfaceHeight) const
{
    return Loaded() && x >= 0 && y >= 0 && static_cast<long long>(x) + width <= surfaceWidth &&
           static_cast<long long>(y) + height <= surfaceHeight;
}

void CanAnimation::DecodeFrame(int index, Surface& target) const
{
    if (index < 0 || static_cast<size_t>(index) >= frameOffsets.size()) return;
    if (!FitsInside(target.Width(), target.Height())) return;

    const uint8_t* cursor = data.data() + frameOffsets[static_cast<size_t>(index)];
    uint16_t palette[PaletteEntries];
    const PixelLayout& layout = display.Layout();
    for (int i = 0; i < PaletteEntries; ++i, cursor += 3) palette[i] = layout.Pack(cursor[0], cursor[1], cursor[2]);

    // Every run was checked at load to end inside the rectangle, and the rectangle to fit
    // the target just now, so the loops below trust the counts. The cursor moves by whole
    // rows only when a skip or run crosses a row end, keeping division out of short runs.
    uint16_t* const corner = target.Row(y) + x;
    const ptrdiff_t pitch = target.Width();
    int row = 0;
    int column = 0;
    for (;;) {
        const int32_t skip = ReadInt32(cursor);
        int32_t count = ReadInt32(cursor + 4);
        cursor += RunHeaderSize;
        if (skip < 0 && count < 0) return;
        if (skip >= width - column) {
            const long long ahead = static_cast<long long>(column) + skip;
            // A skip past the rectangle's end is only allowed when nothing is painted after it.
            row = static_cast<int>(std::min<long long>(row + ahead / width, height));
            column = static_cast<int>(ahead % width);
        } else {
            column += skip;
        }
        while (count > 0) {
            const int n = std::min(count, width - column);
            PaintRun(corner + row * pitch + column, cursor, n, palette);
            cursor += n;
            count -= n;
            column += n;
            if (column == width) {
                column = 0;
                ++row;
            }
        }
    }
}
