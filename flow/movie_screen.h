// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

#include "scene/block_reveal.h"
#include "scene/canner.h"
#include "shell/screen.h"

class Bitmap;

// A profession's introductory movie: its title picture grows in over black, the CAN animation
// of the same name plays with its sound and soundtrack, and black grows over it at the end.
// Escape or a click goes straight to the closing.
class MovieScreen : public Screen {
public:
    explicit MovieScreen(std::string_view name);

    void Begin() override;
    void Finish() override;
    void Tick() override;
    void Draw() override;

private:
    enum Phase { Revealing, Playing, Closing };

    void StartClosing();

    Canner canner;
    Bitmap* canvas = nullptr;
    Bitmap* title = nullptr;
    Bitmap* closingBlack = nullptr;
    std::string name;
    BlockReveal reveal;
    Phase phase = Revealing;
};
