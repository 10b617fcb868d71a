// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/lib/tga_writer.h"

#include <cstdio>
#include <memory>

#include "base/exception.h"

namespace {

// Turns an image into the bytes of a TGA file and stores them. EncodeTga checks the image, sizes
// the buffer once, then fills the header at fixed offsets and the pixels after it. WriteTga
// encodes before it opens the file, so a rejected image leaves a file already at that path
// untouched.
constexpr size_t HeaderSize = 18;
constexpr uint8_t UncompressedTrueColor = 2;
constexpr int MaxSide = 65535;
// The low four bits of the image descriptor count the alpha bits of a pixel.
constexpr uint8_t EightAlphaBits = 8;

// Low byte first: 640 is 0x0280 and is stored as 0x80, 0x02.
void PutLittleEndian16(std::vector<uint8_t>& bytes, size_t at, int value)
{
    bytes[at] = static_cast<uint8_t>(value & 0xFF);
    bytes[at + 1] = static_cast<uint8_t>((value >> 8) & 0xFF);
}

void CheckImage(const TgaImage& image, const TgaWriteOptions& options)
{
    if (image.width < 0 || image.height < 0 || image.width > MaxSide || image.height > MaxSide)
        throw Exception("TGA: a picture of %dx%d pixels does not fit the format", image.width, image.height);
    // The cast makes the product a size_t, since 65535 x 65535 overflows an int. A matching count
    // keeps every At() in EncodeTga within the vector.
    if (image.pixels.size() != static_cast<size_t>(image.width) * image.height)
        throw Exception("TGA: %zu pixels given for a picture of %dx%d", image.pixels.size(), image.width,
                        image.height);
    if (options.bitsPerPixel != 24 && options.bitsPerPixel != 32)
        throw Exception("TGA: %d bits per pixel asked; only 24 and 32 are written", options.bitsPerPixel);
}

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

} // namespace

// A negative side counts as 0 for the pixels but is stored as given, so CheckImage can still
// reject it.
TgaImage::TgaImage(int width, int height, TgaPixel fill)
    : width(width), height(height),
      pixels(static_cast<size_t>(width < 0 ? 0 : width) * static_cast<size_t>(height < 0 ? 0 : height), fill)
{
}

std::vector<uint8_t> EncodeTga(const TgaImage& image, const TgaWriteOptions& options)
{
    CheckImage(image, options);
    const int bytesPerPixel = options.bitsPerPixel / 8;
    // The vector starts zeroed, so header bytes not set below stay 0.
    std::vector<uint8_t> bytes(HeaderSize + image.pixels.size() * bytesPerPixel);
    bytes[2] = UncompressedTrueColor;
    PutLittleEndian16(bytes, 12, image.width);
    PutLittleEndian16(bytes, 14, image.height);
    bytes[16] = static_cast<uint8_t>(options.bitsPerPixel);
    bytes[17] = options.bitsPerPixel == 32 ? EightAlphaBits : 0;

    size_t at = HeaderSize;
    // Bottom row first: in a 2x2 picture of 24 bits the top-left pixel lands at byte 18 + 2 * 3 =
    // 24.
    for (int y = image.height - 1; y >= 0; --y) {
        for (int x = 0; x < image.width; ++x) {
            // A copy, so the key colour doesn't reach the caller's image.
            TgaPixel pixel = image.At(x, y);
            if (x == 0 && y == 0 && options.topLeftKey) {
                pixel = *options.topLeftKey;
                pixel.alpha = 255;
            }
            bytes[at++] = pixel.blue;
            bytes[at++] = pixel.green;
            bytes[at++] = pixel.red;
            if (bytesPerPixel == 4) bytes[at++] = pixel.alpha;
        }
    }
    return bytes;
}

void WriteTga(const std::string& path, const TgaImage& image, const TgaWriteOptions& options)
{
    std::vector<uint8_t> bytes = EncodeTga(image, options);
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
    if (!file) throw Exception("TGA: cannot write %s", path.c_str());
    bool written = std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size();
    // Closing can fail when buffered bytes are flushed, so its result counts too. release() keeps
    // the deleter from closing the file twice.
    bool closed = std::fclose(file.release()) == 0;
    if (!written || !closed) throw Exception("TGA: cannot write %s", path.c_str());
}
