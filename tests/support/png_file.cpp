// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/png_file.h"

#include <zlib.h>

#include <array>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace {

// Turns RGB pictures into PNG files and back, with zlib doing the compression. Writing puts a
// filter byte before each row, packs the rows, wraps header, pixels and end mark in chunks and
// renames a finished partial file into place. Reading walks the chunks, gathers the packed pixels,
// unpacks them, undoes the row filters and drops alpha. The reader takes more than the writer
// makes: RGBA and all five filters. Both sides lay a row out as one filter byte plus `stride`
// pixel bytes, so rows lie stride + 1 apart.
constexpr std::array<uint8_t, 8> Signature = { 0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n' };
constexpr uint8_t BitDepth8 = 8;
constexpr uint8_t ColorRgb = 2;
constexpr uint8_t ColorRgba = 6;
constexpr uint8_t FilterNone = 0;
constexpr size_t IhdrSize = 13;

// PNG numbers go most significant byte first, whatever the machine's own order: 13 becomes 0, 0,
// 0, 13.
void PutBigEndian(std::vector<uint8_t>& out, uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(value >> shift));
}

// The bytes are widened before the shift, because a plain byte becomes a signed int and 0x80
// shifted by 24 would reach its sign bit. Four bytes must be readable.
uint32_t GetBigEndian(const uint8_t* bytes)
{
    return (uint32_t { bytes[0] } << 24) | (uint32_t { bytes[1] } << 16) | (uint32_t { bytes[2] } << 8) | bytes[3];
}

// The length counts the data alone while the CRC covers type and data, so an empty chunk still
// takes 12 bytes.
void PutChunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data)
{
    PutBigEndian(out, static_cast<uint32_t>(data.size()));
    // Kept as an index, since the inserts below may move the buffer and leave a pointer dangling.
    const size_t typeAt = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    const uLong crc = crc32(0, out.data() + typeAt, static_cast<uInt>(out.size() - typeAt));
    PutBigEndian(out, static_cast<uint32_t>(crc));
}

// Picks the neighbour nearest to left + up - upLeft. With 10, 20 and 12 the guess is 18, the
// distances are 8, 2 and 6, and `up` wins. Ties must go to left, then up, or the decoded bytes
// drift from what the encoder meant.
int Paeth(int left, int up, int upLeft)
{
    const int guess = left + up - upLeft;
    const int toLeft = std::abs(guess - left), toUp = std::abs(guess - up), toUpLeft = std::abs(guess - upLeft);
    if (toLeft <= toUp && toLeft <= toUpLeft) return left;
    return toUp <= toUpLeft ? up : upLeft;
}

// Undoes the five PNG row filters in place; false for an unknown filter.
bool Unfilter(std::vector<uint8_t>& rows, int height, size_t stride, size_t pixelBytes)
{
    // Holds the row above after unfiltering; PNG treats the row above the first as zeros.
    std::vector<uint8_t> previous(stride, 0);
    for (int y = 0; y < height; ++y) {
        uint8_t* row = rows.data() + static_cast<size_t>(y) * (stride + 1);
        const uint8_t filter = row[0];
        uint8_t* line = row + 1;
        for (size_t i = 0; i < stride; ++i) {
            // Bytes to the left are already restored, as the row is undone in place from left to
            // right. The step is a whole pixel, so red is predicted from red; the first pixel has
            // no left neighbour and uses 0.
            const int left = i >= pixelBytes ? line[i - pixelBytes] : 0;
            const int up = previous[i];
            const int upLeft = i >= pixelBytes ? previous[i - pixelBytes] : 0;
            int add = 0;
            switch (filter) {
            case 0: break;
            case 1: add = left; break;
            case 2: add = up; break;
            case 3: add = (left + up) / 2; break;
            case 4: add = Paeth(left, up, upLeft); break;
            default: return false;
            }
            // The sum wraps at 256, as the filters require: 250 + 10 gives 4.
            line[i] = static_cast<uint8_t>(line[i] + add);
        }
        previous.assign(line, line + stride);
    }
    return true;
}

} // namespace

// `picture.rgb` must hold width x height x 3 bytes, because rows are copied by those sizes alone.
void WritePng(const std::filesystem::path& file, const RgbPicture& picture)
{
    const size_t stride = static_cast<size_t>(picture.width) * 3;
    std::vector<uint8_t> raw;
    raw.reserve((stride + 1) * static_cast<size_t>(picture.height));
    for (int y = 0; y < picture.height; ++y) {
        raw.push_back(FilterNone);
        const auto row = picture.rgb.begin() + static_cast<ptrdiff_t>(y * stride);
        raw.insert(raw.end(), row, row + static_cast<ptrdiff_t>(stride));
    }
    // compress2 reads this as the room available and overwrites it with the length used, hence the
    // resize afterwards.
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::vector<uint8_t> packed(packedSize);
    if (compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), Z_BEST_COMPRESSION) != Z_OK)
        throw std::runtime_error("cannot compress " + file.string());
    packed.resize(packedSize);

    std::vector<uint8_t> header;
    PutBigEndian(header, static_cast<uint32_t>(picture.width));
    PutBigEndian(header, static_cast<uint32_t>(picture.height));
    header.insert(header.end(), { BitDepth8, ColorRgb, 0, 0, 0 });
    std::vector<uint8_t> out(Signature.begin(), Signature.end());
    PutChunk(out, "IHDR", header);
    PutChunk(out, "IDAT", packed);
    PutChunk(out, "IEND", {});

    // The partial file sits beside the target, so the rename need not cross file systems. The
    // stream's scope ends first, so the file is closed by then.
    const std::filesystem::path partial = file.string() + ".part";
    {
        std::ofstream stream(partial, std::ios::binary);
        stream.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
        if (!stream.flush()) throw std::runtime_error("cannot write " + partial.string());
    }
    std::filesystem::rename(partial, file);
}

// On success `error` is left as it came, so callers must test the result and not the text.
std::optional<RgbPicture> ReadPng(const std::filesystem::path& file, std::string& error)
{
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        error = "no file " + file.string();
        return std::nullopt;
    }
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
    if (bytes.size() < Signature.size() || !std::equal(Signature.begin(), Signature.end(), bytes.begin())) {
        error = file.string() + " is not a PNG";
        return std::nullopt;
    }
    RgbPicture picture;
    size_t pixelBytes = 0;
    std::vector<uint8_t> packed;
    // A chunk takes at least 12 bytes: length, type and CRC. This condition also keeps the
    // subtraction below from wrapping. A chunk that runs past the end stops the walk, and the
    // later checks judge what was gathered.
    for (size_t at = Signature.size(); at + 12 <= bytes.size();) {
        const uint32_t size = GetBigEndian(&bytes[at]);
        if (size > bytes.size() - at - 12) break;
        const std::string type(bytes.begin() + static_cast<ptrdiff_t>(at + 4), bytes.begin() + static_cast<ptrdiff_t>(at + 8));
        const uint8_t* data = &bytes[at + 8];
        if (type == "IHDR" && size == IhdrSize) {
            picture.width = static_cast<int>(GetBigEndian(data));
            picture.height = static_cast<int>(GetBigEndian(data + 4));
            const bool supported = data[8] == BitDepth8 && (data[9] == ColorRgb || data[9] == ColorRgba) && data[12] == 0;
            // A size of 2^31 or more turns negative in the cast and is refused here too. The upper
            // limit holds the row buffer to about 256 MiB for RGBA.
            if (!supported || picture.width <= 0 || picture.height <= 0 || picture.width > 8192 || picture.height > 8192) {
                error = file.string() + ": only 8-bit RGB or RGBA pictures that are not interlaced are read";
                return std::nullopt;
            }
            pixelBytes = data[9] == ColorRgb ? 3 : 4;
        } else if (type == "IDAT") {
            // One zlib stream may be split over several IDAT chunks, so they are joined before
            // unpacking.
            packed.insert(packed.end(), data, data + size);
        }
        at += 12 + size;
    }
    // Zero means that no header chunk of the right size was met.
    if (pixelBytes == 0) {
        error = file.string() + " has no picture header";
        return std::nullopt;
    }
    const size_t stride = static_cast<size_t>(picture.width) * pixelBytes;
    std::vector<uint8_t> rows((stride + 1) * static_cast<size_t>(picture.height));
    uLongf rowsSize = static_cast<uLongf>(rows.size());
    // The exact size is known beforehand: too much data fails for lack of room, too little shows
    // in rowsSize. Filters are undone only on complete rows.
    if (uncompress(rows.data(), &rowsSize, packed.data(), static_cast<uLong>(packed.size())) != Z_OK || rowsSize != rows.size()
        || !Unfilter(rows, picture.height, stride, pixelBytes)) {
        error = file.string() + " is damaged";
        return std::nullopt;
    }
    picture.rgb.reserve(static_cast<size_t>(picture.width) * picture.height * 3);
    for (int y = 0; y < picture.height; ++y) {
        const uint8_t* line = rows.data() + static_cast<size_t>(y) * (stride + 1) + 1;
        for (int x = 0; x < picture.width; ++x) picture.rgb.insert(picture.rgb.end(), line + x * pixelBytes, line + x * pixelBytes + 3);
    }
    return picture;
}
