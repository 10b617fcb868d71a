// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "loader/window_icon.h"

#include "shell/game_icon.h"

namespace {

constexpr int Channels = 4;

} // namespace

std::vector<std::unique_ptr<Fl_RGB_Image>> MakeWindowIcons()
{
    std::vector<std::unique_ptr<Fl_RGB_Image>> images;
    // The pixels are built into the program, so the images only point at them.
    for (const IconPixels& icon : GameIcons())
        images.push_back(std::make_unique<Fl_RGB_Image>(icon.rgba, icon.size, icon.size, Channels));
    return images;
}
