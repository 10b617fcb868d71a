// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Renders the game's icon from its SVG: PNGs for the desktop's icon theme, and a C++ source
// with the window icons as RGBA pixels for both programs.
//
//   iconrender png SVG SIZE OUT.png
//   iconrender cpp SVG OUT.cpp SIZE...
#include <cairo.h>
#include <librsvg/rsvg.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int SmallestSize = 8;
constexpr int LargestSize = 1024;

struct SurfaceCloser {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
using SurfaceHandle = std::unique_ptr<cairo_surface_t, SurfaceCloser>;

[[noreturn]] void Fail(const std::string& text)
{
    std::fprintf(stderr, "iconrender: %s\n", text.c_str());
    std::exit(1);
}

int ParseSize(const char* text)
{
    char* end = nullptr;
    long size = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || size < SmallestSize || size > LargestSize)
        Fail(std::string("not an icon size: '") + text + "'");
    return static_cast<int>(size);
}

// The whole picture scaled into a size x size square.
SurfaceHandle Render(const char* svgPath, int size)
{
    GError* error = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_file(svgPath, &error);
    if (!handle) {
        std::string reason = error ? error->message : "unknown error";
        if (error) g_error_free(error);
        Fail(std::string("cannot read '") + svgPath + "': " + reason);
    }
    SurfaceHandle surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size));
    cairo_t* cr = cairo_create(surface.get());
    RsvgRectangle viewport{0, 0, double(size), double(size)};
    bool drawn = rsvg_handle_render_document(handle, cr, &viewport, &error);
    cairo_destroy(cr);
    g_object_unref(handle);
    if (!drawn) {
        std::string reason = error ? error->message : "unknown error";
        if (error) g_error_free(error);
        Fail(std::string("cannot draw '") + svgPath + "': " + reason);
    }
    cairo_surface_flush(surface.get());
    return surface;
}

// Straight (not premultiplied) RGBA bytes, rows top to bottom.
std::vector<uint8_t> RgbaPixels(cairo_surface_t* surface)
{
    int size = cairo_image_surface_get_width(surface);
    int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    std::vector<uint8_t> rgba;
    rgba.reserve(size_t(size) * size * 4);
    for (int y = 0; y < size; ++y) {
        auto* row = reinterpret_cast<const uint32_t*>(data + size_t(y) * stride);
        for (int x = 0; x < size; ++x) {
            uint32_t argb = row[x];
            unsigned alpha = argb >> 24;
            auto unpremultiply = [alpha](unsigned channel) {
                return alpha == 0 ? 0 : uint8_t((channel * 255 + alpha / 2) / alpha);
            };
            rgba.push_back(unpremultiply((argb >> 16) & 0xFF));
            rgba.push_back(unpremultiply((argb >> 8) & 0xFF));
            rgba.push_back(unpremultiply(argb & 0xFF));
            rgba.push_back(uint8_t(alpha));
        }
    }
    return rgba;
}

void WritePng(const char* svgPath, int size, const char* outPath)
{
    SurfaceHandle surface = Render(svgPath, size);
    if (cairo_surface_write_to_png(surface.get(), outPath) != CAIRO_STATUS_SUCCESS)
        Fail(std::string("cannot write '") + outPath + "'");
}

void WriteSource(const char* svgPath, const char* outPath, const std::vector<int>& sizes)
{
    std::string name = std::filesystem::path(svgPath).filename().string();
    std::string text = "// Made by iconrender from " + name + "; do not edit.\n"
                       "#include \"shell/game_icon.h\"\n\nnamespace {\n\n";
    for (int size : sizes) {
        SurfaceHandle surface = Render(svgPath, size);
        std::vector<uint8_t> rgba = RgbaPixels(surface.get());
        text += "const uint8_t Icon" + std::to_string(size) + "[] = {";
        for (size_t i = 0; i < rgba.size(); ++i) {
            text += (i % 24 == 0) ? "\n   " : "";
            text += " " + std::to_string(rgba[i]) + ",";
        }
        text += "\n};\n\n";
    }
    text += "const IconPixels Icons[] = {\n";
    for (int size : sizes)
        text += "    {Icon" + std::to_string(size) + ", " + std::to_string(size) + "},\n";
    text += "};\n\n} // namespace\n\nstd::span<const IconPixels> GameIcons() { return Icons; }\n";

    std::string temporary = std::string(outPath) + ".part";
    {
        std::ofstream out(temporary, std::ios::binary);
        out << text;
        if (!out.flush()) Fail("cannot write '" + temporary + "'");
    }
    if (std::rename(temporary.c_str(), outPath) != 0) Fail(std::string("cannot write '") + outPath + "'");
}

} // namespace

int main(int argc, char** argv)
{
    std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "png" && argc == 5) {
        WritePng(argv[2], ParseSize(argv[3]), argv[4]);
        return 0;
    }
    if (mode == "cpp" && argc >= 5) {
        std::vector<int> sizes;
        for (int i = 4; i < argc; ++i) sizes.push_back(ParseSize(argv[i]));
        WriteSource(argv[2], argv[3], sizes);
        return 0;
    }
    std::fprintf(stderr, "usage: iconrender png SVG SIZE OUT.png\n"
                         "       iconrender cpp SVG OUT.cpp SIZE...\n");
    return 2;
}
