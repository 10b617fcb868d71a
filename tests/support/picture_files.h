// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <algorithm>
#include <filesystem>
#include <string>

#include "support/temp_dir.h"
#include "tools/lib/tga_writer.h"

// Writes a picture where the game looks for it: data_demo/bitmaps/<name>.tga below the test's
// folder ("comets\\net" goes to data_demo/bitmaps/comets/net.tga).
inline std::filesystem::path WritePicture(const TempDir& folder, std::string name, const TgaImage& image,
                                          int bitsPerPixel = 24)
{
    std::replace(name.begin(), name.end(), '\\', '/');
    std::filesystem::path file = folder / ("data_demo/bitmaps/" + name + ".tga");
    std::filesystem::create_directories(file.parent_path());
    WriteTga(file.string(), image, TgaWriteOptions { bitsPerPixel, std::nullopt });
    return file;
}

// A small opaque picture of one colour with a key-coloured top-left pixel, so that keyed
// drawing leaves that one pixel out.
inline TgaImage KeyedSquare(int size, TgaPixel color, TgaPixel key = TgaPixel { 0, 255, 0 })
{
    TgaImage image(size, size, color);
    image.At(0, 0) = key;
    return image;
}

// The pictures start-up takes for the whole run: the three pointers and the loading sign,
// each a small white square.
inline constexpr const char* StartupPictureNames[] = { "mouse", "mouse_go", "mouse_door", "loading" };
inline constexpr TgaPixel StartupPictureColor { 255, 255, 255 };

inline void WriteStartupPictures(const TempDir& folder)
{
    for (const char* name : StartupPictureNames) WritePicture(folder, name, KeyedSquare(4, StartupPictureColor));
}
