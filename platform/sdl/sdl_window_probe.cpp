#include "platform/sdl/sdl_window_probe.h"

#include "platform/sdl/sdl_window.h"

namespace {

// The event lands in SDL's queue through its watchers, as one from the desktop would: the
// renderer's watcher maps mouse positions into the letterboxed frame on the way.
void Send(SDL_Event& event) { SDL_PushEvent(&event); }

} // namespace

SdlWindowProbe::SdlWindowProbe(Window& window) : window(static_cast<SdlWindow&>(window)) {}

void SdlWindowProbe::ResizeTo(int width, int height)
{
    SDL_SetWindowSize(window.window, width, height);
    SDL_PumpEvents();
}

void SdlWindowProbe::MoveMouse(int x, int y)
{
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
    event.key.keysym.mod = KMOD_LALT;
    Send(event);
}

bool SdlWindowProbe::FullScreen() const
{
    return (SDL_GetWindowFlags(window.window) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
}

void SdlWindowProbe::LoseTexture()
{
    SDL_DestroyTexture(window.texture);
    window.texture = nullptr;
}

bool SdlWindowProbe::RendererIsAttached() const
{
    return window.renderer != nullptr && SDL_GetRenderer(window.window) == window.renderer;
}

int SdlWindowProbe::Uploads() const { return window.uploads; }

void SdlWindowProbe::Expose()
{
    SDL_Event event {};
    event.type = SDL_WINDOWEVENT;
    event.window.event = SDL_WINDOWEVENT_EXPOSED;
    event.window.windowID = SDL_GetWindowID(window.window);
    Send(event);
}
