// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

#include "shell/screen.h"

class Bitmap;

// Escape, or a left or right press: what skips a logo or a movie.
bool SkipPressed();

// A logo at program start: shown for nine seconds, or until a key (Escape) or a click. The
// maker's logo "_quillfern" plays its jingle, which fades while the next screen starts.
class LogoScreen : public Screen {
public:
    static constexpr int ShowTicks = 270;

    explicit LogoScreen(std::string_view name);

    void Begin() override;
    void Finish() override;
    void Tick() override;
    void Draw() override;

private:
    enum Phase { Starting, Showing, Ending };

    Bitmap* logo = nullptr;
    Phase phase = Starting;
    int countdown = 0;
    std::string name;
};
