// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// svg2tga: renders an SVG picture into a TGA the game reads.
//
//   svg2tga [options] IN.svg OUT.tga
//     --mode opaque|keyed|alpha   24-bit opaque (default), 24-bit keyed by its top-left
//                                 pixel, or 32-bit with alpha and premultiplied soft edges
//     --key #rrggbb               the key colour of a keyed picture (default magenta)
//     --background #rrggbb        what an opaque picture is painted on (default black)
//     --size WxH                  the picture's size; the drawing is scaled to fill it
//                                 (default: the SVG's own size)
//     --preview OUT.png           also writes what the game shows, for review

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <cairo.h>
#include <librsvg/rsvg.h>

#include "base/exception.h"
#include "tools/render/cairo_picture.h"

namespace {

constexpr int ExitFailure = 1;
constexpr int ExitUsage = 2;

struct Options {
    PictureMode mode = PictureMode::Opaque;
    TgaPixel key = DefaultKeyedColor;
    TgaPixel background { 0, 0, 0, 255 };
    int width = 0;
    int height = 0;
    std::string input;
    std::string output;
    std::string preview;
};

int Usage()
{
    std::fprintf(stderr, "usage: svg2tga [--mode opaque|keyed|alpha] [--key #rrggbb] [--background #rrggbb]\n"
                         "               [--size WxH] [--preview OUT.png] IN.svg OUT.tga\n");
    return ExitUsage;
}

bool ParseSize(const std::string& text, int& width, int& height)
{
    return std::sscanf(text.c_str(), "%dx%d", &width, &height) == 2 && width > 0 && height > 0
        && width <= 4096 && height <= 4096;
}

bool ParseOptions(const std::vector<std::string>& args, Options& options)
{
    std::vector<std::string> files;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const bool hasValue = i + 1 < args.size();
        if (arg == "--mode" && hasValue) {
            options.mode = ParsePictureMode(args[++i]);
        } else if (arg == "--key" && hasValue) {
            options.key = ParseColor(args[++i]);
        } else if (arg == "--background" && hasValue) {
            options.background = ParseColor(args[++i]);
        } else if (arg == "--size" && hasValue) {
            if (!ParseSize(args[++i], options.width, options.height)) return false;
        } else if (arg == "--preview" && hasValue) {
            options.preview = args[++i];
        } else if (arg.rfind("--", 0) == 0) {
            return false;
        } else {
            files.push_back(arg);
        }
    }
    if (files.size() != 2) return false;
    options.input = files[0];
    options.output = files[1];
    return true;
}

struct HandleCloser {
    void operator()(RsvgHandle* handle) const { g_object_unref(handle); }
};
struct SurfaceCloser {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
struct ContextCloser {
    void operator()(cairo_t* context) const { cairo_destroy(context); }
};

std::unique_ptr<RsvgHandle, HandleCloser> OpenSvg(const std::string& path)
{
    GError* error = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_file(path.c_str(), &error);
    if (!handle) {
        std::string reason = error ? error->message : "unknown error";
        if (error) g_error_free(error);
        throw Exception("cannot read '%s': %s", path.c_str(), reason.c_str());
    }
    return std::unique_ptr<RsvgHandle, HandleCloser>(handle);
}

// The SVG's own size in pixels, from its width and height or else its view box.
void IntrinsicSize(RsvgHandle* handle, const std::string& path, int& width, int& height)
{
    gdouble w = 0, h = 0;
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle, &w, &h) || w < 1 || h < 1)
        throw Exception("'%s' gives no size: set its width and height, or pass --size", path.c_str());
    width = static_cast<int>(w + 0.5);
    height = static_cast<int>(h + 0.5);
}

TgaImage Render(const Options& options)
{
    auto handle = OpenSvg(options.input);
    int width = options.width, height = options.height;
    if (width == 0) IntrinsicSize(handle.get(), options.input, width, height);

    std::unique_ptr<cairo_surface_t, SurfaceCloser> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    std::unique_ptr<cairo_t, ContextCloser> context(cairo_create(surface.get()));
    if (options.mode == PictureMode::Opaque) {
        const TgaPixel& back = options.background;
        cairo_set_source_rgb(context.get(), back.red / 255.0, back.green / 255.0, back.blue / 255.0);
        cairo_paint(context.get());
    }
    const RsvgRectangle viewport { 0, 0, double(width), double(height) };
    GError* error = nullptr;
    if (!rsvg_handle_render_document(handle.get(), context.get(), &viewport, &error)) {
        std::string reason = error ? error->message : "unknown error";
        if (error) g_error_free(error);
        throw Exception("cannot render '%s': %s", options.input.c_str(), reason.c_str());
    }
    return ImageFromSurface(surface.get());
}

} // namespace

int main(int argc, char** argv)
{
    try {
        Options options;
        if (!ParseOptions(std::vector<std::string>(argv + 1, argv + argc), options)) return Usage();
        WriteGamePicture(Render(options), options.mode, options.key, options.output, options.preview);
        return 0;
    } catch (const Exception& error) {
        std::fprintf(stderr, "svg2tga: %s: %s\n", argc > 1 ? argv[argc - 2] : "", error.Text());
    }
    return ExitFailure;
}
