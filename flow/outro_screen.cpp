// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "flow/outro_screen.h"

#include <cstdio>

#include "audio/music_player.h"
#include "graphics/bitmap.h"
#include "graphics/bitmap_cache.h"
#include "graphics/display.h"
#include "scene/record_line.h"
#include "shell/game_timer.h"

namespace {

constexpr size_t MaxNameLength = 63;
constexpr int FullVolume = 100;
constexpr int NoColorKey = 0;

std::string StoryPictureName(int index)
{
    char text[32];
    std::snprintf(text, sizeof text, "_outro\\outro%03d", index);
    return text;
}

} // namespace

OutroScreen::OutroScreen(std::string_view outroName) : name(BoundedCopy(outroName, MaxNameLength)) {}

void OutroScreen::Begin()
{
    canvas = bitmapCache.Acquire("black");
    title = bitmapCache.Acquire(name.c_str());
    closingBlack = bitmapCache.Acquire("black2");
    phase = Revealing;
    reveal.Init(title, canvas, 0, 0, NoColorKey);
    storyIndex = 0;
    story = bitmapCache.Acquire(StoryPictureName(storyIndex).c_str());
    FadeOutMusic();
    ticks = 0;
}

void OutroScreen::Finish()
{
    // Reset before the releases below, because Init gave it these bitmaps to work with.
    reveal = BlockReveal();
    for (Bitmap** held : { &story, &closingBlack, &title, &canvas }) {
        bitmapCache.Release(*held);
        *held = nullptr;
    }
}

void OutroScreen::ShowStoryPicture(int index)
{
    bitmapCache.Release(story);
    story = nullptr;
    story = bitmapCache.Acquire(StoryPictureName(index).c_str());
    {
        // Painting goes into the canvas, which Draw puts on screen, so the picture stays visible
        // without being drawn again each frame. The inner block ends the scope before the clip
        // rectangle is set.
        DrawTargetScope onCanvas(canvas->GetSurface());
        story->Draw(StoryX, StoryY, draw::Plain);
    }
    display.SetClipRect(0, 0, Display::Width, Display::Height);
}

void OutroScreen::StepStory()
{
    // Ticks count from the start of the soundtrack. The entry at storyIndex is the time to leave
    // that index: 17 seconds moves it from 0 to 1, 112 from 6 to 7, and 120 starts the closing.
    if (ticks < GameTimer::TicksPerSecond * CueSeconds[storyIndex]) return;
    ++storyIndex;
    if (storyIndex < StoryPictures) {
        ShowStoryPicture(storyIndex);
        return;
    }
    // The index has just reached 8, one past the end of CueSeconds; going back to 7 keeps
    // StoryIndex() on a real picture.
    storyIndex = StoryPictures - 1;
    phase = Closing;
    reveal.Init(closingBlack, canvas, 0, 0, NoColorKey);
    FadeOutMusic();
}

void OutroScreen::Tick()
{
    ++ticks;
    switch (phase) {
    case Revealing:
        if (!reveal.Step()) return;
        phase = Playing;
        StartMusic(name.c_str(), false, FullVolume);
        gameTimer.Reset();
        // Tick also counted during the reveal; without this reset every cue would come early by
        // the reveal's length.
        ticks = 0;
        return;
    case Playing:
        StepStory();
        return;
    case Closing:
        if (!reveal.Step()) return;
        // The fade began with the closing; whatever is left of the track ends here, once the
        // reveal is done.
        StopMusic();
        running = 0;
        return;
    }
}

void OutroScreen::Draw()
{
    if (canvas) canvas->Draw(0, 0, draw::Plain);
}
