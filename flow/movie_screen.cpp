// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "flow/movie_screen.h"

#include "audio/music_player.h"
#include "flow/logo_screen.h"
#include "graphics/bitmap.h"
#include "graphics/bitmap_cache.h"
#include "scene/record_line.h"
#include "shell/game_timer.h"

namespace {

constexpr size_t MaxNameLength = 63;
constexpr int FullVolume = 100;
constexpr int NoColorKey = 0;

} // namespace

MovieScreen::MovieScreen(std::string_view movieName) : name(BoundedCopy(movieName, MaxNameLength)) {}

void MovieScreen::Begin()
{
    canvas = bitmapCache.Acquire("black");
    title = bitmapCache.Acquire(name.c_str());
    closingBlack = bitmapCache.Acquire("black2");
    canner.Load(name, false);
    phase = Revealing;
    reveal.Init(title, canvas, 0, 0, NoColorKey);
    FadeOutMusic();
}

void MovieScreen::Finish()
{
    // The animation and its sound go with the screen.
    canner.Unload();
    reveal = BlockReveal();
    bitmapCache.Release(closingBlack);
    bitmapCache.Release(title);
    bitmapCache.Release(canvas);
    closingBlack = title = canvas = nullptr;
}

void MovieScreen::StartClosing()
{
    phase = Closing;
    // A skipped movie stops talking at once rather than over its closing.
    canner.StopSound();
    reveal.Init(closingBlack, canvas, 0, 0, NoColorKey);
    FadeOutMusic();
}

void MovieScreen::Tick()
{
    // Clicks while the movie already closes do not start the closing again: a child clicking
    // on would otherwise keep the movie on screen for as long as the clicking lasts.
    if (phase != Closing && SkipPressed()) StartClosing();
    switch (phase) {
    case Revealing:
        if (!reveal.Step()) return;
        phase = Playing;
        canner.SetTarget(canvas);
        canner.Start();
        StartMusic(name.c_str(), false, FullVolume);
        // The time the reveal took is not caught up by the animation.
        gameTimer.Reset();
        return;
    case Playing:
        canner.Tick();
        if (canner.Done()) StartClosing();
        return;
    case Closing:
        if (!reveal.Step()) return;
        StopMusic();
        running = 0;
        return;
    }
}

void MovieScreen::Draw()
{
    if (canvas) canvas->Draw(0, 0, draw::Plain);
}
