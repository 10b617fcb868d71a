// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scene/avi_sprite.h"

#include <algorithm>
#include <climits>
#include <new>

#include "graphics/display.h"
#include "graphics/rect.h"
#include "platform/platform.h"
#include "resources/resource_path.h"
#include "scene/geometry.h"
#include "scene/record_line.h"
#include "base/exception.h"
#include "shell/input.h"

void AviSprite::ReadLine(std::string_view line)
{
    std::string_view value;
    if (TakeKey(line, "strAnimName: ", value)) {
        Open(value);
        return;
    }
    if (TakeKey(line, "bColorKey: ", value)) {
        ScanInt(value, bColorKey);
        return;
    }
    if (TakeKey(line, "Pos: ", value)) ScanIntPair(value, x, y);
}

void AviSprite::Open(std::string_view name)
{
    lastDecoded = -1;
    position = 0.0f;
    Close();
    const std::string path = ResolveResource(ResourceKind::Video, name);
    VideoOpenError error = VideoOpenError::None;
    std::unique_ptr<VideoDecoder> opened = CurrentPlatform().OpenVideo(path, error);
    if (!opened) {
        // Without the decoder's library (told once by the platform) the scene plays on, the
        // video's place left empty.
        if (error == VideoOpenError::NoLibrary) return;
        if (error == VideoOpenError::NoDecoder) throw Exception("Cannot Load Video Stream");
        if (error == VideoOpenError::NoInfo) throw Exception("Cannot Get Stream Info");
        throw Exception("Cannot Open AVI File: %s", path.c_str());
    }
    Open(name, std::move(opened));
}

void AviSprite::Open(std::string_view name, std::unique_ptr<VideoDecoder> opened)
{
    lastDecoded = -1;
    position = 0.0f;
    Close();
    if (!opened) throw Exception("Cannot Open AVI File: %.200s", std::string(name).c_str());
    strAnimName = BoundedCopy(name, MaxAnimNameLength);
    const VideoStreamInfo& stream = opened->Info();
    if (stream.width <= 0 || stream.height <= 0 || stream.width > MaxSide || stream.height > MaxSide)
        throw Exception("Cannot Create Surface for AVI");
    try {
        // A fresh picture is black, and so is its colour key: the top-left pixel.
        picture.emplace(Surface(stream.width, stream.height));
    } catch (const std::bad_alloc&) {
        throw Exception("Cannot Create Surface for AVI");
    }
    info = stream;
    width = stream.width;
    height = stream.height;
    decoder = std::move(opened);
}

void AviSprite::Close()
{
    decoder.reset();
    picture.reset();
}

void AviSprite::Update()
{
    // A stream without a frame rate (scale 0) stands still rather than dividing by zero.
    if (info.scale > 0) position += static_cast<float>(info.rate) / static_cast<float>(info.scale) * TickSeconds;
    // The loop comes back one frame after the start: the first frame is the video's still.
    if (position >= static_cast<float>(info.length)) position = static_cast<float>(info.start + 1);

    if (bForceUpdate) CallProc(AreaTick);
    if (mouseState.leftPressed && PointInRect(Area(), mouseState.x, mouseState.y)) CallProc(AreaClick);
}

Rect AviSprite::Area() const
{
    // Saturating: a position from a scene file may lie anywhere in the int range.
    auto far = [](int from, int size) { return static_cast<int>(std::min<long long>(static_cast<long long>(from) + size, INT_MAX)); };
    return Rect { x, y, far(x, width), far(y, height) };
}

void AviSprite::Draw()
{
    if (!picture) return;
    const int shown = static_cast<int>(position);
    if (shown != lastDecoded) {
        // A frame that cannot be decoded leaves the previous picture; it is not tried again
        // every frame, and the next frame is decoded afresh when its time comes.
        DecodeInto(shown);
        lastDecoded = shown;
    }
    const Rect whole { 0, 0, width, height };
    picture->Draw(x, y, bColorKey ? draw::Keyed : draw::Plain, &whole);
}

bool AviSprite::DecodeInto(int index)
{
    Surface& surface = *picture->GetSurface();
    const PixelLayout& layout = display.Layout();
    VideoFrameTarget target;
    target.pixels = surface.Pixels();
    target.pitchBytes = surface.Width() * static_cast<int>(sizeof(uint16_t));
    target.layout = VideoPixelLayout { layout.redLoss, layout.redShift, layout.greenLoss, layout.greenShift,
                                       layout.blueLoss, layout.blueShift };
    return decoder->DecodeFrame(index, target);
}
