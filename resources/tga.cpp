// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "resources/tga.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <new>

#include "base/exception.h"

TgaColor TgaKeyColor = DefaultTgaKeyColor;

namespace {

constexpr size_t HeaderSize = 18;
// The colour map type and the image type come first, so a file is judged by them even when
// it ends before the rest of the header.
constexpr size_t LeadingFieldsSize = 3;
constexpr uint8_t NoColorMap = 0;
constexpr uint8_t UncompressedTrueColor = 2;
constexpr uint8_t RowsTopToBottom = 0x20;
constexpr uint8_t PixelsRightToLeft = 0x10;
constexpr int OpaqueAlpha = 255;
constexpr int TransparentAlpha = 0;
constexpr int EdgeChannelShift = 3;
constexpr uint8_t MaskRedThreshold = 128;

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

struct TgaHeader {
    uint8_t idLength = 0;
    uint8_t colorMapType = 0;
    uint8_t imageType = 0;
    uint16_t width = 0;
    uint16_t height = 0;
    uint8_t depth = 0;
    uint8_t descriptor = 0;

    size_t PixelCount() const { return static_cast<size_t>(width) * height; }
    size_t PixelBytes() const { return PixelCount() * (depth / 8); }
};

// The raw header bytes and how many of them the file holds.
struct HeaderBytes {
    uint8_t bytes[HeaderSize] = {};
    size_t count = 0;

    bool HasLeadingFields() const { return count >= LeadingFieldsSize; }
    bool IsComplete() const { return count == HeaderSize; }
};

HeaderBytes ReadHeaderBytes(std::FILE* file)
{
    HeaderBytes header;
    header.count = std::fread(header.bytes, 1, HeaderSize, file);
    return header;
}

uint16_t ReadLittleEndian16(const uint8_t* bytes)
{
    return static_cast<uint16_t>(bytes[0] | (bytes[1] << 8));
}

TgaHeader ParseHeader(const HeaderBytes& raw)
{
    TgaHeader header;
    header.idLength = raw.bytes[0];
    header.colorMapType = raw.bytes[1];
    header.imageType = raw.bytes[2];
    header.width = ReadLittleEndian16(raw.bytes + 12);
    header.height = ReadLittleEndian16(raw.bytes + 14);
    header.depth = raw.bytes[16];
    header.descriptor = raw.bytes[17];
    return header;
}

// Skips the image ID and tells whether the rest of the file holds `pixelBytes` bytes, so a
// cut file is refused before any memory is reserved for its pixels.
bool SkipToPixels(std::FILE* file, const TgaHeader& header, size_t pixelBytes)
{
    struct stat status {};
    if (fstat(fileno(file), &status) != 0 || !S_ISREG(status.st_mode)) return false;
    size_t fileSize = static_cast<size_t>(status.st_size);
    size_t pixelsStart = HeaderSize + header.idLength;
    if (fileSize < pixelsStart || fileSize - pixelsStart < pixelBytes) return false;
    return std::fseek(file, static_cast<long>(pixelsStart), SEEK_SET) == 0;
}

// Display pixels of each channel value, so that a colour packs with three look-ups.
struct PackTables {
    uint16_t red[256];
    uint16_t green[256];
    uint16_t blue[256];

    explicit PackTables(const PixelLayout& layout)
    {
        for (int value = 0; value < 256; ++value) {
            red[value] = layout.Pack(value, 0, 0);
            green[value] = layout.Pack(0, value, 0);
            blue[value] = layout.Pack(0, 0, value);
        }
    }

    // A pixel of the file: blue, green, red.
    uint16_t Pack(const uint8_t* bgr) const { return red[bgr[2]] | green[bgr[1]] | blue[bgr[0]]; }
};

// Rows are read this many bytes at a time at most (one row at least): a block stays in the
// processor's cache while it is converted, and no buffer the size of the file is needed.
constexpr size_t BlockBytes = 64 * 1024;

// One row of blue, green, red bytes into 5-6-5 pixels. The layout is fixed when compiling, so
// the loop is built from vector shifts rather than table look-ups: four times quicker on a
// full-screen picture, which every scene and dialog loads.
__attribute__((target_clones("avx2", "default"))) void PackRow565(const uint8_t* __restrict bgr, int width,
                                                                  uint16_t* __restrict target)
{
    for (int x = 0; x < width; ++x) {
        const uint16_t blue = bgr[3 * x], green = bgr[3 * x + 1], red = bgr[3 * x + 2];
        target[x] = static_cast<uint16_t>(((red >> 3) << 11) | ((green >> 2) << 5) | (blue >> 3));
    }
}

// Turns the file's rows into a picture's rows, one row at a time, top row first.
class RowConverter {
public:
    RowConverter(const PixelLayout& layout, TgaPicture& picture)
        : tables(layout)
        , is565(layout == PixelLayout {})
        , keyPixel(layout.Pack(TgaKeyColor.red, TgaKeyColor.green, TgaKeyColor.blue))
        , picture(picture)
    {
    }

    void Opaque(const uint8_t* bgr, int y)
    {
        uint16_t* target = picture.surface.Row(y);
        const int width = picture.surface.Width();
        if (is565) {
            PackRow565(bgr, width, target);
            return;
        }
        for (int x = 0; x < width; ++x, bgr += 3) target[x] = tables.Pack(bgr);
    }

    void WithAlpha(const uint8_t* bgra, int y)
    {
        uint16_t* target = picture.surface.Row(y);
        const int width = picture.surface.Width();
        for (int x = 0; x < width; ++x, bgra += 4) {
            int alpha = bgra[3];
            if (alpha == OpaqueAlpha) {
                target[x] = tables.Pack(bgra);
                continue;
            }
            target[x] = keyPixel;
            if (alpha != TransparentAlpha) picture.edges.push_back(MakeEdgePixel(x, y, bgra));
        }
    }

private:
    static EdgePixel MakeEdgePixel(int x, int y, const uint8_t* bgra)
    {
        return EdgePixel { static_cast<uint16_t>(x), static_cast<uint16_t>(y), bgra[3],
                           static_cast<uint8_t>(bgra[2] >> EdgeChannelShift),
                           static_cast<uint8_t>(bgra[1] >> EdgeChannelShift),
                           static_cast<uint8_t>(bgra[0] >> EdgeChannelShift) };
    }

    const PackTables tables;
    const bool is565;
    const uint16_t keyPixel;
    TgaPicture& picture;
};

// Reads the pixel rows, which start at `pixelsStart`, into `picture` a block at a time. The
// file holds the bottom row first, so the blocks are read from the end of the file back,
// and the picture fills from its top row down, its soft pixels listed in reading order.
void ReadRows(std::FILE* file, long pixelsStart, const TgaHeader& header, RowConverter& converter, const char* path)
{
    const size_t rowBytes = static_cast<size_t>(header.width) * (header.depth / 8);
    if (rowBytes == 0) return;
    const int blockRows = static_cast<int>(std::max<size_t>(1, BlockBytes / rowBytes));
    std::unique_ptr<uint8_t[]> block;
    try {
        block = std::make_unique_for_overwrite<uint8_t[]>(static_cast<size_t>(blockRows) * rowBytes);
    } catch (const std::bad_alloc&) {
        throw Exception("Plik: %s\nZabraklo pamieci!", path);
    }
    for (int top = 0; top < header.height; top += blockRows) {
        const int rows = std::min(blockRows, header.height - top);
        // File rows first..first+rows-1 hold picture rows top+rows-1 up to top.
        const int first = header.height - top - rows;
        const size_t bytes = static_cast<size_t>(rows) * rowBytes;
        if (std::fseek(file, pixelsStart + static_cast<long>(static_cast<size_t>(first) * rowBytes), SEEK_SET) != 0 ||
            std::fread(block.get(), 1, bytes, file) != bytes)
            throw Exception("Nie moge czytac pliku %s!", path);
        for (int row = rows - 1; row >= 0; --row) {
            const uint8_t* pixels = block.get() + static_cast<size_t>(row) * rowBytes;
            const int y = top + (rows - 1 - row);
            if (header.depth == 24) converter.Opaque(pixels, y);
            else converter.WithAlpha(pixels, y);
        }
    }
}

// Reads the header of a picture for LoadTga and checks that the loader can read its pixels.
TgaHeader ReadPictureHeader(std::FILE* file, const char* name)
{
    HeaderBytes raw = ReadHeaderBytes(file);
    if (!raw.HasLeadingFields()) throw Exception("Nie moge czytac pliku %s!", name);
    TgaHeader header = ParseHeader(raw);
    if (header.colorMapType != NoColorMap) throw Exception("Plik: %s\nColorMap - cos nie tak!", name);
    if (header.imageType != UncompressedTrueColor)
        throw Exception("Plik: %s\nBitmapy musza byc zapisane w formacie niekompresowane-RGB!", name);
    if (!raw.IsComplete()) throw Exception("Nie moge czytac pliku %s!", name);

    if (header.descriptor & RowsTopToBottom)
        throw Exception("Plik: %s\nUstawiony bit REV_VERT w pliku TGA!\n"
                        "Obrazki musza byc zapisywane liniami od dolu do gory!",
                        name);
    if (header.descriptor & PixelsRightToLeft) throw Exception("Plik: %s\nUstawiony bit REV_HORZ w pliku TGA!", name);
    if (header.depth != 24 && header.depth != 32)
        throw Exception("Plik: %s\nGrafika musi byc 24- albo 32-bitowa!", name);
    return header;
}

std::optional<Surface> CreateSurface(const TgaHeader& header)
{
    try {
        return Surface(header.width, header.height);
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
}

} // namespace

std::optional<TgaPicture> LoadTga(const std::string& path, const PixelLayout& layout, bool edgeListTaken)
{
    const char* name = path.c_str();
    File file(std::fopen(name, "rb"));
    if (!file) throw Exception("Nie moge czytac pliku %s!", name);

    const TgaHeader header = ReadPictureHeader(file.get(), name);
    if (!SkipToPixels(file.get(), header, header.PixelBytes())) throw Exception("Nie moge czytac pliku %s!", name);
    if (header.depth == 32 && edgeListTaken)
        throw Exception("Plik: %s\nNie mozna zaladowac nowego kanalu alpha, bo jest juz zajety!", name);

    std::optional<Surface> surface = CreateSurface(header);
    if (!surface) return std::nullopt;
    TgaPicture picture { std::move(*surface), {} };
    RowConverter converter(layout, picture);
    ReadRows(file.get(), std::ftell(file.get()), header, converter, name);
    return picture;
}

std::optional<TgaSize> ReadTgaSize(const std::string& path)
{
    const char* name = path.c_str();
    File file(std::fopen(name, "rb"));
    if (!file) return std::nullopt;
    const TgaHeader header = ReadPictureHeader(file.get(), name);
    return TgaSize { header.width, header.height };
}

TgaMask ReadTgaMask(const std::string& path)
{
    const char* name = path.c_str();
    File file(std::fopen(name, "rb"));
    if (!file) throw Exception("Nie moge czytac pliku %s!", name);

    HeaderBytes raw = ReadHeaderBytes(file.get());
    if (!raw.HasLeadingFields()) throw Exception("Nie moge czytac pliku %s!", name);
    TgaHeader header = ParseHeader(raw);
    if (header.colorMapType != NoColorMap) throw Exception("ColorMap - cos nie tak!");
    if (header.imageType != UncompressedTrueColor) throw Exception("ImType - cos nie tak!");
    if (!raw.IsComplete()) throw Exception("Nie moge czytac pliku %s!", name);
    if (header.depth != 24) throw Exception("Obrazek musi byc 24 bitowy!");
    if (!SkipToPixels(file.get(), header, header.PixelBytes())) throw Exception("Nie moge czytac pliku %s!", name);

    TgaMask result;
    result.width = header.width;
    result.height = header.height;
    std::vector<uint8_t> row(static_cast<size_t>(header.width) * 3);
    try {
        result.mask.resize(header.PixelCount());
    } catch (const std::bad_alloc&) {
        throw Exception("Zabraklo pamieci!");
    }
    // The file's first row is the bottom of the picture, the mask's last row.
    for (int y = header.height - 1; y >= 0; --y) {
        if (std::fread(row.data(), 1, row.size(), file.get()) != row.size())
            throw Exception("Nie moge czytac pliku %s!", name);
        uint8_t* target = result.mask.data() + static_cast<size_t>(y) * header.width;
        for (int x = 0; x < header.width; ++x) target[x] = row[x * 3 + 2] > MaskRedThreshold ? 1 : 0;
    }

    if (header.descriptor & RowsTopToBottom) throw Exception("Ustawiony bit REV_VERT w pliku TGA!");
    if (header.descriptor & PixelsRightToLeft) throw Exception("Ustawiony bit REV_HORZ w pliku TGA!");
    return result;
}
