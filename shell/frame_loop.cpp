// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/frame_loop.h"
#include "shell/first_frame.h"

#include <new>
#include <vector>

#include "audio/sound.h"
#include "graphics/bitmap_cache.h"
#include "graphics/display.h"
#include "base/exception.h"
#include "shell/fps_counter.h"
#include "shell/game_cursor.h"
#include "shell/game_timer.h"
#include "shell/input.h"
#include "shell/main_window.h"
#include "shell/parents_exit.h"
#include "shell/play_time.h"
#include "shell/settings.h"

namespace {

// The parents' ring: white filling a dark grey track, seen on any picture.
constexpr int ParentsRingFilled[] = { 255, 255, 255 };
constexpr int ParentsRingEmpty[] = { 60, 60, 60 };

// The screens being run, outermost first: a nested FrameLoop runs the last one.
std::vector<Screen*> runningScreens;
// Set by the Begin just run when its screen's picture can be drawn before the first tick.
bool drawBeforeTick = false;

// Finishes a screen once, whichever way its run ends, and keeps it in the running list
// from its Begin to its destruction.
class ScreenRun {
public:
    explicit ScreenRun(std::unique_ptr<Screen> owned) : screen(std::move(owned))
    {
        runningScreens.push_back(screen.get());
    }
    // On the way out of an exception the screen is still finished; an error of its own
    // Finish then must not replace the one already on its way.
    ~ScreenRun()
    {
        try {
            End();
        } catch (...) {
        }
    }
    ScreenRun(const ScreenRun&) = delete;
    ScreenRun& operator=(const ScreenRun&) = delete;

    Screen& operator*() const { return *screen; }
    Screen* operator->() const { return screen.get(); }

    // Finish, then destroy. Finish may throw; the screen is destroyed all the same.
    void End()
    {
        if (!screen) return;
        std::unique_ptr<Screen> ending = std::move(screen);
        // Off the list before Finish, which may throw; the screen goes either way.
        if (!runningScreens.empty() && runningScreens.back() == ending.get()) runningScreens.pop_back();
        ending->Finish();
    }

private:
    std::unique_ptr<Screen> screen;
};

void ApplyToggleKeys()
{
    if (KeyDown(vk::Control) && KeyPressed(vk::Letter('A'))) display.highQuality = !display.highQuality;
    if (KeyDown(vk::Control) && KeyPressed(vk::Letter('F'))) showFps = !showFps;
}

// With the child lock on, the parents' held chord ends the game as closing the window would.
void WatchParentsExit()
{
    if (!settings.childLock) {
        parentsExit.Reset();
        return;
    }
    if (parentsExit.Tick(ParentsChordHeld())) throw ExceptionQuit();
}

// Runs the ticks due in this frame; the ones after the tick that ended the screen are dropped.
int RunTicks(Screen& screen)
{
    int due = gameTimer.Update();
    int ran = 0;
    while (ran < due) {
        PollMouse();
        PollKeyboard();
        ApplyToggleKeys();
        WatchParentsExit();
        playTime.CountTick();
        screen.Tick();
        ++ran;
        if (!screen.running) break;
    }
    return ran;
}

void RecoverLostDisplay(Screen& screen)
{
    display.RestoreSurfaces();
    bitmapCache.ReloadAll();
    screen.Restore();
    gameTimer.Reset();
}

// The frame is presented as it is drawn: no copy into the back surface on the way.
void DrawFrame(Screen& screen, Surface& frameSurface)
{
    {
        DrawTargetScope drawIntoFrame(&frameSurface);
        screen.Draw();
        if (showFps) DrawFps();
        parentsExit.Draw(frameSurface, display.PackColor(ParentsRingFilled[0], ParentsRingFilled[1], ParentsRingFilled[2]),
                         display.PackColor(ParentsRingEmpty[0], ParentsRingEmpty[1], ParentsRingEmpty[2]));
    }
    display.SetClipRect(0, 0, Display::Width, Display::Height);
    if (!display.HasDevice()) return;
    if (!display.Present(frameSurface)) RecoverLostDisplay(screen);
}

// Frame surfaces of loops that have ended, kept for the next: a dialog opened from a game, or
// a level's loading, then starts without a whole frame of fresh memory taken and cleared.
// Two cover a game and the dialog over it.
constexpr size_t SpareFramesKept = 2;
std::vector<Surface> spareFrames;

// The frame surface of one loop. Its picture may still be on screen when the loop ends: the
// display then keeps a copy, which the next screen's loading sign is drawn over.
class FrameSurface {
public:
    explicit FrameSurface(Surface made) : surface(std::move(made)) {}
    ~FrameSurface()
    {
        display.LetGo(surface);
        if (spareFrames.size() < SpareFramesKept) {
            try {
                spareFrames.push_back(std::move(surface));
            } catch (const std::bad_alloc&) {
                // Not kept, then; the next loop takes fresh memory.
            }
        }
    }
    FrameSurface(const FrameSurface&) = delete;
    FrameSurface& operator=(const FrameSurface&) = delete;

    Surface& operator*() { return surface; }

private:
    Surface surface;
};

// The frame surface takes the display's pixel layout, so there is none without a display. It
// starts black, as fresh memory would.
Surface CreateFrameSurface()
{
    if (!display.HasDevice()) throw Exception("Cannot create frame surface!");
    if (!spareFrames.empty()) {
        Surface spare = std::move(spareFrames.back());
        spareFrames.pop_back();
        spare.Fill(0);
        return spare;
    }
    try {
        return Surface(Display::Width, Display::Height);
    } catch (const std::bad_alloc&) {
        throw Exception("Cannot create frame surface!");
    }
}

} // namespace

int FrameLoop(std::unique_ptr<Screen> owned, bool /*drawEveryFrame*/)
{
    if (!owned) return 0;
    // Made before the screen is taken in hand: a screen whose Begin never ran is not finished.
    FrameSurface frameSurface(CreateFrameSurface());
    ScreenRun screen(std::move(owned));

    // The previous picture stays on screen, with the sign, while the new screen loads.
    ShowLoading();
    drawBeforeTick = false;
    screen->Begin();
    gameTimer.Reset();
    if (screen->running && drawBeforeTick) DrawFrame(*screen, *frameSurface);
    drawBeforeTick = false;
    while (screen->running) {
        if (PumpOneWindowEvent()) continue;
        TendSoundDevice();
        if (!appActive) {
            WaitForWindowEvent();
            continue;
        }
        int ticksRun = RunTicks(*screen);
        if (!screen->running) break;
        // Everything a screen shows, the pointer included, moves on ticks: a frame without one
        // would put the same picture up again. Rather than upload and present it, sleep until
        // the next tick or a window event.
        if (ticksRun > 0) {
            DrawFrame(*screen, *frameSurface);
        } else {
            WaitForWindowEventAtMost(gameTimer.SecondsToNextTick());
        }
    }

    PumpOneWindowEvent();
    PollMouse();
    PollKeyboard();
    int result = screen->result;
    screen.End();
    gameTimer.Reset();
    return result;
}

void DrawFirstFrameBeforeTick() { drawBeforeTick = true; }

Screen* InnermostScreen() { return runningScreens.empty() ? nullptr : runningScreens.back(); }
