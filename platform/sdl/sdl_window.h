// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <SDL2/SDL.h>

#include <vector>

#include "platform/sdl/x11_full_screen.h"
#include "platform/window.h"

// The game window over SDL: a 640x480 RGB565 frame streamed into a texture and scaled to the
// window with its aspect kept (letterboxed), so a resized or maximised window shows the whole
// picture. Alt+Enter switches between a window and full screen on the window's monitor, unless
// the child lock keeps it full screen.
class SdlWindow : public Window {
public:
    ~SdlWindow() override;

    // Null when SDL cannot make the window or its renderer.
    static SdlWindow* Open(const WindowOptions& options);

    bool PollEvent(WindowEvent& event) override;
    void WaitForEvent(int timeoutMs) override;
    bool Present(const uint16_t* pixels, int width, int height, int pitchPixels) override;
    bool RestoreSurfaces() override;
    PixelMasks Masks() const override;
    void Hide() override;

private:
    friend class SdlWindowProbe;

    SdlWindow() = default;
    bool CreateRenderer();
    void DestroyRenderer();
    bool Translate(const SDL_Event& sdlEvent, WindowEvent& event);
    bool TranslateFinger(const SDL_TouchFingerEvent& finger, Uint32 type, WindowEvent& event);
    void ToggleFullScreen();
    void EnterFullScreen();
    bool FullScreen() const;
    void ThrottlePresent();
    // True when the frame equals the one last uploaded; otherwise keeps a copy of it.
    bool SameAsShown(const uint16_t* pixels, int width, int height, int pitchPixels);
    // The texture as it is, scaled into the window.
    void PresentTexture();
    // The display server is gone: nothing more is drawn, shown or asked of it.
    bool DisplayLost() const;

    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    int frameWidth = 0;
    int frameHeight = 0;
    uint64_t lastPresentTicks = 0;
    // An event that arrived while waiting; the next poll hands it out first.
    SDL_Event heldEvent {};
    bool holdsEvent = false;
    // The frame in the texture, and how many frames were uploaded.
    std::vector<uint16_t> shown;
    int shownWidth = 0;
    int shownHeight = 0;
    bool shownValid = false;
    int uploads = 0;
    // The child lock: full screen for good, and no quit from the window manager.
    bool keepFullScreen = false;
    // Full screen made by the window itself, where the window manager does not make it.
    X11FullScreen ownFullScreen;
    // The finger that plays the pointer while it is on the screen.
    bool fingerOnScreen = false;
    SDL_FingerID pointerFinger = 0;
};
