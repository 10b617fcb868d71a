// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "flow/logo_screen.h"

#include "audio/music_player.h"
#include "graphics/bitmap.h"
#include "graphics/bitmap_cache.h"
#include "base/ascii_name.h"
#include "scene/record_line.h"
#include "shell/first_frame.h"
#include "shell/input.h"

namespace {

constexpr size_t MaxNameLength = 63;
constexpr const char* JingleLogo = "_quillfern";
constexpr int FullVolume = 100;

} // namespace

bool SkipPressed()
{
    return KeyPressed(vk::Escape) || mouseState.leftPressed || mouseState.rightPressed;
}

LogoScreen::LogoScreen(std::string_view logoName) : name(BoundedCopy(logoName, MaxNameLength)) {}

void LogoScreen::Begin()
{
    logo = bitmapCache.Acquire(name.c_str());
    phase = Starting;
    countdown = ShowTicks;
    // The logo is all there is to show: the game's first picture need not wait a tick for it.
    DrawFirstFrameBeforeTick();
    // The maker's logo has a music track of its own name.
    if (SameNameIgnoringCase(name, JingleLogo)) StartMusic(name.c_str(), false, FullVolume);
}

void LogoScreen::Finish()
{
    bitmapCache.Release(logo);
    logo = nullptr;
}

void LogoScreen::Tick()
{
    if (SkipPressed()) {
        phase = Ending;
        FadeOutMusic();
    }
    switch (phase) {
    case Starting:
        phase = Showing;
        return;
    case Showing:
        if (--countdown > 0) return;
        phase = Ending;
        FadeOutMusic();
        return;
    case Ending:
        running = 0;
        return;
    }
}

void LogoScreen::Draw()
{
    if (logo) logo->Draw(0, 0, draw::Plain);
}
