// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "games/kit/boom.h"

#include "scene/bmp_sprite.h"

namespace {

// Builds the burst's sprite with one fixed name, position and colour keying, so callers need only
// choose the mode; the caller owns the result.
constexpr const char* SpriteName = "Boom";
constexpr int BoomX = 128, BoomY = 185;
constexpr int ColorKeyed = 1;

} // namespace

std::unique_ptr<BmpSprite> MakeBoom()
{
    auto sprite = std::make_unique<BmpSprite>();
    sprite->Init(SpriteName, BoomAnimation, BoomX, BoomY, ColorKeyed);
    return sprite;
}
