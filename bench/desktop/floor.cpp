// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// floor: the least a game drawing as ours does can cost. A 640x480 window whose picture is a
// 5-6-5 memory surface uploaded into a streaming texture and presented, letterboxed, 60 times
// a second, with events pumped and nothing else. The desktop benchmark runs it beside the game
// in the same display and prints the game's CPU and memory as ratios to it.
//
//   floor [SECONDS]     (default: until the window is closed)

#include <SDL.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr int Width = 640;
constexpr int Height = 480;
constexpr Uint32 FrameMilliseconds = 1000 / 60;

} // namespace

int main(int argc, char** argv)
{
    const double seconds = argc > 1 ? std::atof(argv[1]) : 0.0;
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "floor: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("Floor", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, Width, Height,
                                          SDL_WINDOW_RESIZABLE);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC) : nullptr;
    SDL_Texture* texture = renderer ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB565, SDL_TEXTUREACCESS_STREAMING,
                                                        Width, Height)
                                    : nullptr;
    if (!texture) {
        std::fprintf(stderr, "floor: %s\n", SDL_GetError());
        return 1;
    }
    SDL_RenderSetLogicalSize(renderer, Width, Height);
    std::vector<uint16_t> frame(static_cast<size_t>(Width) * Height, 0x7BEF);
    const Uint32 start = SDL_GetTicks();
    Uint32 next = start;
    for (bool running = true; running;) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            if (event.type == SDL_QUIT) running = false;
        }
        SDL_UpdateTexture(texture, nullptr, frame.data(), Width * 2);
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, texture, nullptr, nullptr);
        SDL_RenderPresent(renderer);
        // Where the driver has no vertical sync, keep to 60 presents a second as the game does.
        next += FrameMilliseconds;
        const Uint32 now = SDL_GetTicks();
        if (next > now) SDL_Delay(next - now);
        else next = now;
        if (seconds > 0 && now - start >= seconds * 1000) running = false;
    }
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
