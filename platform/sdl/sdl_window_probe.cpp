// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/sdl/sdl_window_probe.h"

#include "platform/sdl/sdl_window.h"

namespace {

// The event lands in SDL's queue through its watchers, as one from the desktop would: the
// renderer's watcher maps mouse positions into the letterboxed frame on the way.
void Send(SDL_Event& event) { SDL_PushEvent(&event); }

} // namespace

// The cast is unchecked, so a window of any other class would be undefined behaviour. Only a
// reference is kept: the window must outlive the probe.
SdlWindowProbe::SdlWindowProbe(Window& window) : window(static_cast<SdlWindow&>(window)) {}

void SdlWindowProbe::ResizeTo(int width, int height)
{
    SDL_SetWindowSize(window.window, width, height);
    // Gathers what the resize caused into SDL's queue; the window acts on it at its next
    // PollEvent.
    SDL_PumpEvents();
}

void SdlWindowProbe::MoveMouse(int x, int y)
{
    // Zeroed, so `which` is 0 and not SDL_TOUCH_MOUSEID, whose motion Translate drops.
    SDL_Event event {};
    event.type = SDL_MOUSEMOTION;
    event.motion.windowID = SDL_GetWindowID(window.window);
    event.motion.x = x;
    event.motion.y = y;
    Send(event);
}

void SdlWindowProbe::Focus(bool gained)
{
    SDL_Event event {};
    event.type = SDL_WINDOWEVENT;
    event.window.windowID = SDL_GetWindowID(window.window);
    event.window.event = gained ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_FOCUS_LOST;
    Send(event);
}

void SdlWindowProbe::Letter(char letter, bool down, bool repeat)
{
    SDL_Event event {};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.windowID = SDL_GetWindowID(window.window);
    event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.key.repeat = repeat ? 1 : 0;
    // Both SDL ranges run in alphabetical order: 'C' is 2 past 'A', giving SDLK_c and
    // SDL_SCANCODE_C.
    event.key.keysym.sym = SDLK_a + (letter - 'A');
    event.key.keysym.scancode = static_cast<SDL_Scancode>(SDL_SCANCODE_A + (letter - 'A'));
    Send(event);
}

void SdlWindowProbe::AltEnter()
{
    SDL_Event event {};
    event.type = SDL_KEYDOWN;
    event.key.windowID = SDL_GetWindowID(window.window);
    event.key.state = SDL_PRESSED;
    event.key.keysym.sym = SDLK_RETURN;
    event.key.keysym.scancode = SDL_SCANCODE_RETURN;
    // IsAltEnter reads this modifier from the event, not from the keyboard's state. The press
    // alone switches, at the next poll, so no release is sent.
    event.key.keysym.mod = KMOD_LALT;
    Send(event);
}

void SdlWindowProbe::Finger(WindowEvent::Kind kind, long long finger, float x, float y)
{
    SDL_Event event {};
    // Any kind other than TouchDown and TouchUp goes out as a motion.
    event.type = kind == WindowEvent::Kind::TouchDown ? SDL_FINGERDOWN
                 : kind == WindowEvent::Kind::TouchUp ? SDL_FINGERUP
                                                      : SDL_FINGERMOTION;
    event.tfinger.windowID = SDL_GetWindowID(window.window);
    event.tfinger.touchId = 1;
    // TranslateFinger follows the first id put down and ignores other ids until that one is
    // lifted.
    event.tfinger.fingerId = finger;
    event.tfinger.x = x;
    event.tfinger.y = y;
    event.tfinger.pressure = 1.0f;
    Send(event);
}

void SdlWindowProbe::MouseButtonFromTouch(bool down, int x, int y)
{
    SDL_Event event {};
    event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button.windowID = SDL_GetWindowID(window.window);
    event.button.which = SDL_TOUCH_MOUSEID;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.button.x = x;
    event.button.y = y;
    Send(event);
}

bool SdlWindowProbe::FullScreen() const { return window.FullScreen(); }

void SdlWindowProbe::LoseTexture()
{
    // The renderer stays, so RestoreSurfaces has to replace it along with the texture. Without the
    // null below, DestroyRenderer would destroy the texture a second time.
    SDL_DestroyTexture(window.texture);
    window.texture = nullptr;
}

bool SdlWindowProbe::RendererIsAttached() const
{
    // Two null pointers would compare equal, hence the first test.
    return window.renderer != nullptr && SDL_GetRenderer(window.window) == window.renderer;
}

int SdlWindowProbe::Uploads() const { return window.uploads; }

void SdlWindowProbe::Expose()
{
    // Translate answers this by presenting the texture again, which reports no event and leaves
    // Uploads unchanged.
    SDL_Event event {};
    event.type = SDL_WINDOWEVENT;
    event.window.event = SDL_WINDOWEVENT_EXPOSED;
    event.window.windowID = SDL_GetWindowID(window.window);
    Send(event);
}
