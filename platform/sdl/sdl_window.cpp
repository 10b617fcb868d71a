// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/sdl/sdl_window.h"

#include <algorithm>
#include <cstring>

#include "platform/sdl/sdl_keymap.h"
#include "platform/sdl/x11_connection.h"
#include "platform/sdl/x11_full_screen.h"
#include "platform/virtual_keys.h"

namespace {

// Without vsync (a virtual display) presenting is capped so the game does not burn a core.
constexpr uint64_t MaxPresentsPerSecond = 60;

bool IsAltEnter(const SDL_Event& event)
{
    return event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_RETURN &&
           (event.key.keysym.mod & KMOD_ALT) != 0;
}

int FramePosition(float fraction, int size)
{
    int position = static_cast<int>(fraction * static_cast<float>(size));
    return std::clamp(position, 0, size - 1);
}

// A window without its icon still plays, so a failure here is let go.
void SetWindowIcon(SDL_Window* window, const IconPixels& icon)
{
    if (!icon.rgba || icon.size <= 0) return;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<uint8_t*>(icon.rgba), icon.size, icon.size, 32, icon.size * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return;
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

// The child lock's keyboard: while the game has the focus, every key comes to it, so the
// desktop's own keys (Alt+Tab, the menu key, the window manager's shortcuts) do not take a
// child out of the game. SDL would otherwise give way on Alt+Tab by minimising the window.
void KeepTheKeyboard(SDL_Window* window)
{
    SDL_SetHint(SDL_HINT_ALLOW_ALT_TAB_WHILE_GRABBED, "0");
    SDL_SetWindowKeyboardGrab(window, SDL_TRUE);
}

} // namespace

SdlWindow* SdlWindow::Open(const WindowOptions& options)
{
    // Made hidden, so that a window that covers the screen by itself is never seen (nor placed by
    // the window manager) as a small one first.
    const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN;
    SDL_Window* sdlWindow = SDL_CreateWindow(options.title, SDL_WINDOWPOS_CENTERED,
                                             SDL_WINDOWPOS_CENTERED, options.width,
                                             options.height, flags);
    if (!sdlWindow) return nullptr;
    WatchX11Connection(sdlWindow);
    SetWindowIcon(sdlWindow, options.icon);

    auto* window = new SdlWindow();
    window->window = sdlWindow;
    window->keepFullScreen = options.keepFullScreen;
    // The window manager's close request (the close button, Alt+F4) still comes as a window
    // event, which the game does not act on; only a signal (a parent's Ctrl+C in the terminal,
    // the system shutting down) quits.
    if (options.keepFullScreen) SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    window->frameWidth = options.width;
    window->frameHeight = options.height;
    if (!window->CreateRenderer()) {
        delete window;
        return nullptr;
    }
    if (options.fullScreen) window->EnterFullScreen();
    if (!window->ownFullScreen.Active()) SDL_ShowWindow(sdlWindow);
    SDL_ShowCursor(SDL_DISABLE);
    SDL_RaiseWindow(sdlWindow);
    if (options.keepFullScreen) KeepTheKeyboard(sdlWindow);
    return window;
}

SdlWindow::~SdlWindow()
{
    // Without its display the renderer is left alone; the process is about to end.
    if (DisplayLost()) return;
    DestroyRenderer();
    if (window) SDL_DestroyWindow(window);
}

bool SdlWindow::CreateRenderer()
{
    X11DrawingScope drawing;
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, 0);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) return false;

    // The logical size letterboxes the frame and maps mouse positions back into it.
    SDL_RenderSetLogicalSize(renderer, frameWidth, frameHeight);
    texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB565, SDL_TEXTUREACCESS_STREAMING,
                                frameWidth, frameHeight);
    // A renderer without its texture is no use, and left in place it would keep the next
    // attempt from making a new one.
    if (!texture) DestroyRenderer();
    return texture != nullptr;
}

void SdlWindow::DestroyRenderer()
{
    X11DrawingScope drawing;
    if (texture) SDL_DestroyTexture(texture);
    if (renderer) SDL_DestroyRenderer(renderer);
    texture = nullptr;
    renderer = nullptr;
    // A new texture starts empty: the next frame is uploaded whatever it shows.
    shownValid = false;
}

bool SdlWindow::PollEvent(WindowEvent& event)
{
    if (!DisplayLost()) {
        if (holdsEvent) {
            holdsEvent = false;
            if (Translate(heldEvent, event)) return true;
        }
        SDL_Event sdlEvent;
        while (SDL_PollEvent(&sdlEvent)) {
            if (Translate(sdlEvent, event)) return true;
        }
    }
    // Said on every poll from then on: nothing else can come from a display that is gone.
    if (DisplayLost()) {
        event.kind = WindowEvent::Kind::DisplayLost;
        return true;
    }
    return false;
}

bool SdlWindow::DisplayLost() const { return X11ConnectionLost(); }

void SdlWindow::WaitForEvent(int timeoutMs)
{
    if (holdsEvent || DisplayLost()) return;
    holdsEvent = SDL_WaitEventTimeout(&heldEvent, timeoutMs) == 1;
}

bool SdlWindow::Translate(const SDL_Event& sdlEvent, WindowEvent& event)
{
    switch (sdlEvent.type) {
    case SDL_QUIT:
        event.kind = WindowEvent::Kind::Quit;
        return true;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        if (IsAltEnter(sdlEvent)) {
            ToggleFullScreen();
            return false;
        }
        if (sdlEvent.key.repeat) return false;
        event.key = VirtualKeyFromSdl(sdlEvent.key.keysym.sym);
        if (event.key == 0) return false;
        event.kind = sdlEvent.type == SDL_KEYDOWN ? WindowEvent::Kind::KeyDown
                                                  : WindowEvent::Kind::KeyUp;
        return true;
    }
    case SDL_MOUSEMOTION:
        if (sdlEvent.motion.which == SDL_TOUCH_MOUSEID) return false;
        event.kind = WindowEvent::Kind::MouseMove;
        event.x = sdlEvent.motion.x;
        event.y = sdlEvent.motion.y;
        return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        // SDL's copy of a touch: the finger itself is reported below.
        if (sdlEvent.button.which == SDL_TOUCH_MOUSEID) return false;
        Uint8 button = sdlEvent.button.button;
        if (button != SDL_BUTTON_LEFT && button != SDL_BUTTON_RIGHT) return false;
        event.kind = sdlEvent.type == SDL_MOUSEBUTTONDOWN ? WindowEvent::Kind::ButtonDown
                                                          : WindowEvent::Kind::ButtonUp;
        event.button = button == SDL_BUTTON_LEFT ? WindowEvent::Button::Left
                                                 : WindowEvent::Button::Right;
        event.x = sdlEvent.button.x;
        event.y = sdlEvent.button.y;
        return true;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        return TranslateFinger(sdlEvent.tfinger, sdlEvent.type, event);
    case SDL_WINDOWEVENT:
        switch (sdlEvent.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED:
            event.kind = WindowEvent::Kind::Activated;
            return true;
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
            event.kind = WindowEvent::Kind::Deactivated;
            return true;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            // The game may not present again while its picture stands still.
            if (texture && shownValid && !DisplayLost()) {
                X11DrawingScope drawing;
                PresentTexture();
            }
            return false;
        default:
            return false;
        }
    case SDL_RENDER_DEVICE_RESET:
        // Our frame lives in memory: only the renderer and its texture need making again.
        DestroyRenderer();
        CreateRenderer();
        return false;
    default:
        return false;
    }
}

bool SdlWindow::TranslateFinger(const SDL_TouchFingerEvent& finger, Uint32 type, WindowEvent& event)
{
    // One finger plays the pointer: a second one (a palm, a friend) is ignored until the
    // first is lifted.
    if (type == SDL_FINGERDOWN) {
        if (fingerOnScreen) return false;
        fingerOnScreen = true;
        pointerFinger = finger.fingerId;
        event.kind = WindowEvent::Kind::TouchDown;
    } else {
        if (!fingerOnScreen || finger.fingerId != pointerFinger) return false;
        event.kind = type == SDL_FINGERUP ? WindowEvent::Kind::TouchUp : WindowEvent::Kind::TouchMove;
        if (type == SDL_FINGERUP) fingerOnScreen = false;
    }
    // The renderer has made the position a fraction of the letterboxed frame, clamped to it.
    event.x = FramePosition(finger.x, frameWidth);
    event.y = FramePosition(finger.y, frameHeight);
    return true;
}

void SdlWindow::ToggleFullScreen()
{
    if (keepFullScreen) return;
    if (ownFullScreen.Active()) {
        ownFullScreen.Leave(window);
    } else if (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) {
        SDL_SetWindowFullscreen(window, 0);
    } else {
        EnterFullScreen();
    }
}

void SdlWindow::EnterFullScreen()
{
    // Without a window manager that does it, SDL's full screen shows a wrong picture.
    if (X11FullScreen::Needed(window) && ownFullScreen.Enter(window)) return;
    SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
}

bool SdlWindow::FullScreen() const
{
    return ownFullScreen.Active() || (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

bool SdlWindow::Present(const uint16_t* pixels, int width, int height, int pitchPixels)
{
    if (!texture || DisplayLost()) return true;
    // Uploading and presenting costs far more than comparing: a picture that stands still (a
    // logo, a dialog, a quiet scene) is put on screen once, and an exposed or resized window
    // is painted again from the texture.
    if (SameAsShown(pixels, width, height, pitchPixels)) return true;
    X11DrawingScope drawing;
    SDL_Rect area { 0, 0, width, height };
    SDL_UpdateTexture(texture, &area, pixels, pitchPixels * static_cast<int>(sizeof(uint16_t)));
    ++uploads;
    ThrottlePresent();
    PresentTexture();
    return true;
}

bool SdlWindow::SameAsShown(const uint16_t* pixels, int width, int height, int pitchPixels)
{
    const size_t rowBytes = static_cast<size_t>(width) * sizeof(uint16_t);
    if (shownValid && shownWidth == width && shownHeight == height) {
        bool same = true;
        for (int y = 0; y < height && same; ++y) {
            same = std::memcmp(pixels + static_cast<size_t>(y) * pitchPixels, &shown[static_cast<size_t>(y) * width],
                               rowBytes) == 0;
        }
        if (same) return true;
    }
    shown.resize(static_cast<size_t>(width) * height);
    for (int y = 0; y < height; ++y)
        std::memcpy(&shown[static_cast<size_t>(y) * width], pixels + static_cast<size_t>(y) * pitchPixels, rowBytes);
    shownWidth = width;
    shownHeight = height;
    shownValid = true;
    return false;
}

void SdlWindow::PresentTexture()
{
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, texture, nullptr, nullptr);
    SDL_RenderPresent(renderer);
}

void SdlWindow::ThrottlePresent()
{
    uint64_t frequency = SDL_GetPerformanceFrequency();
    uint64_t interval = frequency / MaxPresentsPerSecond;
    uint64_t now = SDL_GetPerformanceCounter();
    if (lastPresentTicks != 0 && now - lastPresentTicks < interval) {
        uint64_t waitMs = (interval - (now - lastPresentTicks)) * 1000 / frequency;
        if (waitMs > 0) SDL_Delay(static_cast<Uint32>(waitMs));
    }
    lastPresentTicks = SDL_GetPerformanceCounter();
}

bool SdlWindow::RestoreSurfaces()
{
    if (texture) return true;
    DestroyRenderer();
    return CreateRenderer();
}

PixelMasks SdlWindow::Masks() const { return PixelMasks { 0xF800, 0x07E0, 0x001F }; }

void SdlWindow::Hide()
{
    if (window && !DisplayLost()) SDL_HideWindow(window);
}
