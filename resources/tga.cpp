// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "resources/tga.h"

#include <sys/stat.h>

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

// The file's rows run from the bottom of the picture up, so the surface's row y comes from
// the file's row height - 1 - y.
const uint8_t* FileRow(const uint8_t* pixels, const TgaHeader& header, int y)
{
    size_t rowBytes = static_cast<size_t>(header.width) * (header.depth / 8);
    return pixels + static_cast<size_t>(header.height - 1 - y) * rowBytes;
}

void ConvertOpaque(const uint8_t* pixels, const TgaHeader& header, const PixelLayout& layout, Surface& surface)
{
    const PackTables tables(layout);
    for (int y = 0; y < header.height; ++y) {
        const uint8_t* source = FileRow(pixels, header, y);
        uint16_t* target = surface.Row(y);
        for (int x = 0; x < header.width; ++x, source += 3) target[x] = tables.Pack(source);
    }
}

EdgePixel MakeEdgePixel(int x, int y, const uint8_t* bgra)
{
    return EdgePixel { static_cast<uint16_t>(x), static_cast<uint16_t>(y), bgra[3],
                       static_cast<uint8_t>(bgra[2] >> EdgeChannelShift),
                       static_cast<uint8_t>(bgra[1] >> EdgeChannelShift),
                       static_cast<uint8_t>(bgra[0] >> EdgeChannelShift) };
}

void ConvertWithAlpha(const uint8_t* pixels, const TgaHeader& header, const PixelLayout& layout, TgaPicture& picture)
{
    const PackTables tables(layout);
    const uint16_t keyPixel = layout.Pack(TgaKeyColor.red, TgaKeyColor.green, TgaKeyColor.blue);
    for (int y = 0; y < header.height; ++y) {
        const uint8_t* source = FileRow(pixels, header, y);
        uint16_t* target = picture.surface.Row(y);
        for (int x = 0; x < header.width; ++x, source += 4) {
            int alpha = source[3];
            if (alpha == OpaqueAlpha) {
                target[x] = tables.Pack(source);
                continue;
            }
            target[x] = keyPixel;
            if (alpha != TransparentAlpha) picture.edges.push_back(MakeEdgePixel(x, y, source));
        }
    }
}

std::unique_ptr<uint8_t[]> ReadPixels(std::FILE* file, size_t pixelBytes, const char* path)
{
    std::unique_ptr<uint8_t[]> pixels;
    try {
        pixels = std::make_unique_for_overwrite<uint8_t[]>(pixelBytes);
    } catch (const std::bad_alloc&) {
        throw Exception("Plik: %s\nZabraklo pamieci!", path);
    }
    if (std::fread(pixels.get(), 1, pixelBytes, file) != pixelBytes)
        throw Exception("Nie moge czytac pliku %s!", path);
    return pixels;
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
    size_t pixelBytes = header.PixelBytes();
    if (!SkipToPixels(file.get(), header, pixelBytes)) throw Exception("Nie moge czytac pliku %s!", name);
    std::unique_ptr<uint8_t[]> pixels = ReadPixels(file.get(), pixelBytes, name);
    file.reset();

    std::optional<Surface> surface = CreateSurface(header);
    if (!surface) return std::nullopt;
    TgaPicture picture { std::move(*surface), {} };
    if (header.depth == 24) {
        ConvertOpaque(pixels.get(), header, layout, picture.surface);
        return picture;
    }
    if (edgeListTaken)
        throw Exception("Plik: %s\nNie mozna zaladowac nowego kanalu alpha, bo jest juz zajety!", name);
    ConvertWithAlpha(pixels.get(), header, layout, picture);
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
