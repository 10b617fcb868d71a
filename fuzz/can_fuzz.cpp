// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Feeds arbitrary bytes to the CAN animation reader: it must take them or refuse them with an
// Exception, and every frame of what it takes must decode inside the picture it fits.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "base/surface.h"
#include "scene/can_animation.h"
#include "base/exception.h"

namespace {

// Pictures larger than this are not made: the reader's checks do not depend on the size.
constexpr long long MaxPictureSide = 4096;
constexpr long long MaxPictureArea = 1 << 20;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CanAnimation animation;
    try {
        animation.Parse(std::vector<uint8_t>(data, data + size), "fuzz.can");
    } catch (const Exception&) {
        return 0;
    }
    if (animation.X() < 0 || animation.Y() < 0) return 0;
    const long long width = static_cast<long long>(animation.X()) + animation.Width();
    const long long height = static_cast<long long>(animation.Y()) + animation.Height();
    if (width > MaxPictureSide || height > MaxPictureSide || width * height > MaxPictureArea) return 0;
    Surface picture(static_cast<int>(width), static_cast<int>(height));
    if (!animation.FitsInside(picture.Width(), picture.Height())) __builtin_trap();
    for (int frame = 0; frame < animation.FrameCount(); ++frame) animation.DecodeFrame(frame, picture);
    return 0;
}
