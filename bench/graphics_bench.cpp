// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Drawing speed against SDL's own software blitter doing the same work on RGB565 surfaces,
// and one whole frame against the copy of a frame's bytes (the floor no frame can beat).
// Each comparison is a pair "<case>/ours" and "<case>/peer" (bench/run.sh prints the ratios).
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cstring>
#include <vector>

#include "graphics/bitmap.h"
#include "graphics/display.h"
#include "graphics/flood_fill.h"

namespace {

// Generates test pictures from fixed formulas, wraps them once as our Surface and Bitmap objects
// and once as SDL surfaces, and times drawing loops over both. The generators take only a size or
// a count, so the two sides get the same pixels at the same positions in every run. A case builds
// its scene and its list of places before its timed loop, so that setup stays out of the result. A
// static initialiser at the end registers the cases, binding the draw flags or the SDL surface
// that tell one variant from another.
constexpr int FrameWidth = Display::Width;
constexpr int FrameHeight = Display::Height;
constexpr int SpriteSize = 64;
constexpr int SpriteCount = 100;
constexpr int FrameSpriteCount = 50;
// All six green bits of a 5-6-5 pixel set and nothing else: pure green.
constexpr uint16_t Key = 0x07E0;

// A round sprite: key colour outside a disc, a colour gradient inside.
Surface MakeSprite(int size)
{
    // With size 64 the centre is 32 and a pixel is inside while dx*dx + dy*dy < 1024.
    Surface sprite(size, size);
    const int centre = size / 2;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            int dx = x - centre, dy = y - centre;
            bool inside = dx * dx + dy * dy < centre * centre;
            // Bit 15 is set in every inside pixel and clear in Key, so no pixel of the disc can
            // turn transparent by accident. At x = 32, y = 32 the value is 0x8000 | 0x0400 |
            // 0x0020 = 0x8420.
            sprite.At(x, y) = inside ? static_cast<uint16_t>(0x8000 | (x << 5) | y) : Key;
        }
    }
    return sprite;
}

Surface MakeBackground()
{
    Surface background(FrameWidth, FrameHeight);
    for (int y = 0; y < FrameHeight; ++y) {
        // A few of these pixels equal Key: x = 0, y = 155 gives 2015 + 1 = 0x07E0. A keyed draw of
        // the background is therefore almost solid but still has to test for holes.
        for (int x = 0; x < FrameWidth; ++x) background.At(x, y) = static_cast<uint16_t>(x * 7 + y * 13 + 1);
    }
    return background;
}

// The soft rim of the sprite's disc as edge pixels (about 200 of them).
std::vector<EdgePixel> MakeRim(int size)
{
    std::vector<EdgePixel> rim;
    const int centre = size / 2;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            int dx = x - centre, dy = y - centre;
            int d2 = dx * dx + dy * dy;
            // The ring starts exactly where MakeSprite's disc ends, so rim pixels lie on
            // key-coloured ones. For size 64 it takes squared distances from 1024 to 1088: x = 0,
            // y = 32 gives 1024 and is in.
            if (d2 >= centre * centre && d2 < (centre + 1) * (centre + 1)) {
                rim.push_back(EdgePixel { static_cast<uint16_t>(x), static_cast<uint16_t>(y), 128, 10, 10, 10 });
            }
        }
    }
    return rim;
}

struct SpritePlace {
    int x, y;
};

std::vector<SpritePlace> Places(int count)
{
    std::vector<SpritePlace> places;
    for (int i = 0; i < count; ++i) {
        // The remainders keep the whole sprite inside the frame, so no case measures clipping. The
        // steps 97 and 61 scatter the sprites: on a 640x480 frame, i = 7 gives 679 % 576 = 103 and
        // 427 % 416 = 11.
        places.push_back(SpritePlace { (i * 97) % (FrameWidth - SpriteSize), (i * 61) % (FrameHeight - SpriteSize) });
    }
    return places;
}

// ---- SDL side ----

SDL_Surface* SdlSurface(const Surface& from)
{
    // The caller owns the returned surface and must free it.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, from.Width(), from.Height(), 16, SDL_PIXELFORMAT_RGB565);
    for (int y = 0; y < from.Height(); ++y) {
        // Rows are copied one at a time because SDL may pad them: pitch can be larger than two
        // bytes times the width.
        std::memcpy(static_cast<uint8_t*>(surface->pixels) + y * surface->pitch, from.Row(y),
                    static_cast<size_t>(from.Width()) * 2);
    }
    return surface;
}

// SDL keeps the colour key on the surface, not in the blit call, so plain and keyed drawing need
// separate surfaces with the same pixels.
struct SdlScene {
    SDL_Surface* target = SdlSurface(Surface(FrameWidth, FrameHeight));
    SDL_Surface* presented = SdlSurface(Surface(FrameWidth, FrameHeight));
    SDL_Surface* background = SdlSurface(MakeBackground());
    SDL_Surface* sprite = SdlSurface(MakeSprite(SpriteSize));
    SDL_Surface* keyedSprite = SdlSurface(MakeSprite(SpriteSize));
    SDL_Surface* keyedBackground = SdlSurface(MakeBackground());
    SDL_Surface* softSprite = nullptr;

    SdlScene()
    {
        SDL_SetColorKey(keyedSprite, SDL_TRUE, Key);
        SDL_SetColorKey(keyedBackground, SDL_TRUE, Key);
        // SDL draws soft edges with a per-pixel alpha sprite blended onto the frame.
        softSprite = SDL_CreateRGBSurfaceWithFormat(0, SpriteSize, SpriteSize, 32, SDL_PIXELFORMAT_ARGB8888);
        // Outside the disc the pixels get alpha 0, inside alpha 255. The rim is written
        // afterwards, over transparent pixels, with alpha 0x80, about half.
        Surface shape = MakeSprite(SpriteSize);
        for (int y = 0; y < SpriteSize; ++y) {
            auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(softSprite->pixels) + y * softSprite->pitch);
            for (int x = 0; x < SpriteSize; ++x) row[x] = shape.At(x, y) == Key ? 0x00000000u : 0xFF808080u;
        }
        for (const EdgePixel& edge : MakeRim(SpriteSize)) {
            auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(softSprite->pixels) + edge.y * softSprite->pitch);
            row[edge.x] = 0x80505050u;
        }
        SDL_SetSurfaceBlendMode(softSprite, SDL_BLENDMODE_BLEND);
    }
    ~SdlScene()
    {
        // The scene owns all these surfaces; one added to the struct has to be added to this list
        // too.
        for (SDL_Surface* s : { target, presented, background, sprite, keyedSprite, keyedBackground, softSprite })
            SDL_FreeSurface(s);
    }
    void Blit(SDL_Surface* from, int x, int y)
    {
        // SDL ignores the width and height given here and writes the clipped rectangle back, hence
        // a fresh local for each call.
        SDL_Rect at { x, y, 0, 0 };
        SDL_BlitSurface(from, nullptr, target, &at);
    }
};

// ---- our side ----

struct OurScene {
    Surface target { FrameWidth, FrameHeight };
    Surface presented { FrameWidth, FrameHeight };
    Bitmap background { MakeBackground() };
    Bitmap sprite { MakeSprite(SpriteSize) };
    Bitmap softSprite { MakeSprite(SpriteSize), MakeRim(SpriteSize) };
    Bitmap pointer { MakeSprite(32) };
    // Draw takes no target argument; this scope names it. It is declared last so that target
    // exists before its address is taken and outlives the scope.
    DrawTargetScope scope { &target };
};

void SpriteArguments(benchmark::State& state, int pixelsPerIteration)
{
    // Call this after the timed loop, when the iteration count is final. The pixel count covers
    // whole rectangles, transparent pixels included: 100 sprites of 64x64 make 409600.
    state.SetItemsProcessed(state.iterations() * pixelsPerIteration);
}

// ---- the cases ----

void BackgroundOurs(benchmark::State& state, int flags)
{
    OurScene scene;
    for (auto _ : state) {
        scene.background.Draw(0, 0, flags);
        benchmark::ClobberMemory();
    }
    SpriteArguments(state, FrameWidth * FrameHeight);
}

void BackgroundPeer(benchmark::State& state, bool keyed)
{
    SdlScene scene;
    for (auto _ : state) {
        scene.Blit(keyed ? scene.keyedBackground : scene.background, 0, 0);
        benchmark::ClobberMemory();
    }
    SpriteArguments(state, FrameWidth * FrameHeight);
}

void SpritesOurs(benchmark::State& state, int flags, bool softEdges)
{
    OurScene scene;
    const Bitmap& sprite = softEdges ? scene.softSprite : scene.sprite;
    const auto places = Places(SpriteCount);
    for (auto _ : state) {
        for (const SpritePlace& at : places) sprite.Draw(at.x, at.y, flags);
        benchmark::ClobberMemory();
    }
    SpriteArguments(state, SpriteCount * SpriteSize * SpriteSize);
}

// A pointer to member lets Register choose the surface before any SdlScene exists.
void SpritesPeer(benchmark::State& state, SDL_Surface* SdlScene::*which)
{
    SdlScene scene;
    const auto places = Places(SpriteCount);
    for (auto _ : state) {
        for (const SpritePlace& at : places) scene.Blit(scene.*which, at.x, at.y);
        benchmark::ClobberMemory();
    }
    SpriteArguments(state, SpriteCount * SpriteSize * SpriteSize);
}

void FloodFillOurs(benchmark::State& state)
{
    Surface canvas(FrameWidth, FrameHeight);
    canvas.Fill(0xFFFF);
    DrawTargetScope scope(&canvas);
    // The canvas starts at 0xFFFF and the colours alternate from 0x1234, so each fill finds the
    // canvas in the other colour and has every pixel to change. Starting with the canvas's own
    // colour would break that.
    uint16_t colors[2] = { 0x1234, 0xFFFF };
    int turn = 0;
    for (auto _ : state) {
        FloodFill(320, 240, colors[turn]);
        turn ^= 1;
        benchmark::ClobberMemory();
    }
    SpriteArguments(state, FrameWidth * FrameHeight);
}

void FloodFillPeer(benchmark::State& state)
{
    SdlScene scene;
    uint32_t colors[2] = { 0x1234, 0xFFFF };
    int turn = 0;
    for (auto _ : state) {
        // SDL takes a raw pixel value in the surface's format, so the numbers match those of
        // FloodFillOurs. This only writes the rectangle, without searching for a region's border.
        SDL_FillRect(scene.target, nullptr, colors[turn]);
        turn ^= 1;
        benchmark::ClobberMemory();
    }
    SpriteArguments(state, FrameWidth * FrameHeight);
}

void FrameOurs(benchmark::State& state)
{
    OurScene scene;
    const auto places = Places(FrameSpriteCount);
    for (auto _ : state) {
        // The background covers the whole frame, so nothing of the previous iteration's sprites
        // carries over.
        scene.background.Draw(0, 0, draw::Plain);
        for (const SpritePlace& at : places) scene.sprite.Draw(at.x, at.y, draw::Keyed);
        scene.pointer.Draw(300, 200, draw::Keyed);
        scene.presented = scene.target;
        benchmark::ClobberMemory();
    }
}

void FramePeer(benchmark::State& state)
{
    SdlScene scene;
    const auto places = Places(FrameSpriteCount);
    // SdlScene has no pointer picture, so this one is made, keyed and freed here.
    SDL_Surface* pointer = SdlSurface(MakeSprite(32));
    SDL_SetColorKey(pointer, SDL_TRUE, Key);
    for (auto _ : state) {
        scene.Blit(scene.background, 0, 0);
        for (const SpritePlace& at : places) scene.Blit(scene.keyedSprite, at.x, at.y);
        scene.Blit(pointer, 300, 200);
        // Both surfaces have the same size and format, and target has no colour key, so this is a
        // straight copy standing for the presentation.
        SDL_BlitSurface(scene.target, nullptr, scene.presented, nullptr);
        benchmark::ClobberMemory();
    }
    SDL_FreeSurface(pointer);
}

void FrameFloor(benchmark::State& state)
{
    // Both buffers are filled on construction, so their memory has been touched before timing
    // starts.
    std::vector<uint16_t> from(static_cast<size_t>(FrameWidth) * FrameHeight, 1);
    std::vector<uint16_t> to(from.size());
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), from.size() * sizeof(uint16_t));
        benchmark::ClobberMemory();
    }
}

void Register()
{
    using benchmark::RegisterBenchmark;
    RegisterBenchmark("BackgroundPlain/ours", BackgroundOurs, draw::Plain);
    RegisterBenchmark("BackgroundPlain/peer", BackgroundPeer, false);
    RegisterBenchmark("BackgroundKeyed/ours", BackgroundOurs, draw::Keyed);
    RegisterBenchmark("BackgroundKeyed/peer", BackgroundPeer, true);
    // SDL's blit has no mirroring, so the mirrored cases are set against the unmirrored keyed
    // blit; the ratio includes the price of mirroring.
    RegisterBenchmark("BackgroundMirrored/ours", BackgroundOurs, draw::Keyed | draw::MirrorLeftRight);
    RegisterBenchmark("BackgroundMirrored/peer", BackgroundPeer, true);
    RegisterBenchmark("SpritesPlain/ours", SpritesOurs, draw::Plain, false);
    RegisterBenchmark("SpritesPlain/peer", SpritesPeer, &SdlScene::sprite);
    RegisterBenchmark("SpritesKeyed/ours", SpritesOurs, draw::Keyed, false);
    RegisterBenchmark("SpritesKeyed/peer", SpritesPeer, &SdlScene::keyedSprite);
    RegisterBenchmark("SpritesMirrored/ours", SpritesOurs, draw::Keyed | draw::MirrorLeftRight, false);
    RegisterBenchmark("SpritesMirrored/peer", SpritesPeer, &SdlScene::keyedSprite);
    RegisterBenchmark("SpritesMirroredBoth/ours", SpritesOurs,
                      draw::Keyed | draw::MirrorLeftRight | draw::MirrorTopBottom, false);
    RegisterBenchmark("SpritesMirroredBoth/peer", SpritesPeer, &SdlScene::keyedSprite);
    RegisterBenchmark("SpritesEdgeBlend/ours", SpritesOurs, draw::Keyed, true);
    RegisterBenchmark("SpritesEdgeBlend/peer", SpritesPeer, &SdlScene::softSprite);
    RegisterBenchmark("SpritesStamp/ours", SpritesOurs, draw::Stamp, false);
    RegisterBenchmark("SpritesStamp/peer", SpritesPeer, &SdlScene::keyedSprite);
    RegisterBenchmark("FloodFillCanvas/ours", FloodFillOurs);
    RegisterBenchmark("FloodFillCanvas/peer", FloodFillPeer);
    RegisterBenchmark("Frame/ours", FrameOurs);
    RegisterBenchmark("Frame/peer", FramePeer);
    // The same frame against the plain copy of its bytes.
    RegisterBenchmark("FrameAgainstMemcpy/ours", FrameOurs);
    // FrameOurs is registered a second time because a ratio is formed per case name, and this peer
    // needs a partner of its own.
    RegisterBenchmark("FrameAgainstMemcpy/peer", FrameFloor);
}

// Runs Register during static initialisation, so the cases are known before main starts; the comma
// turns its void result into a value to initialise with.
const bool registered = (Register(), true);

} // namespace
