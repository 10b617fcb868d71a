// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scene/bmp_sprite.h"

#include <algorithm>
#include <climits>

#include "graphics/bitmap.h"
#include "graphics/rect.h"
#include "resources/resource_path.h"
#include "scene/geometry.h"
#include "scene/record_line.h"
#include "base/exception.h"
#include "shell/input.h"

// Plays an animation of separate bitmaps by moving a fractional frame position through the chunks
// of the current mode. Loading, whether from a scene line or from Init, ends in SetMode, which
// puts the position on the mode's first frame. Update then advances it each tick and chooses what
// follows a finished chunk, while Draw and FrameRect turn it into a bitmap through CurrentFrame.
// Until a mode is set, Update and Draw do nothing.
void BmpSprite::ReadLine(std::string_view line)
{
    std::string_view value;
    if (TakeKey(line, "strAnimName: ", value)) {
        LoadAnim(value);
        return;
    }
    if (TakeKey(line, "bColorKey: ", value)) {
        ScanInt(value, bColorKey);
        return;
    }
    if (TakeKey(line, "Pos: ", value)) ScanIntPair(value, x, y);
}

void BmpSprite::Init(std::string_view name, std::string_view animName, int newX, int newY, int colorKey)
{
    SetName(name);
    x = newX;
    y = newY;
    bColorKey = colorKey;
    owner = nullptr;
    proc = nullptr;
    LoadAnim(animName);
}

void BmpSprite::LoadAnim(std::string_view animName)
{
    strAnimName = BoundedCopy(animName, MaxAnimNameLength);
    // The bounded copy is resolved, not the argument, so the name kept and the file loaded agree.
    anim.Load(ResolveResource(ResourceKind::Animation, strAnimName));
    SetMode("default");
}

void BmpSprite::SetMode(std::string_view modeName)
{
    int index = anim.FindMode(modeName);
    // Checked before any field changes, so an unknown name leaves the playing mode as it was.
    if (index < 0) {
        throw Exception("Anim mode not found: %.*s", static_cast<int>(std::min<size_t>(modeName.size(), 200)),
                        modeName.data());
    }
    currentMode = index;
    currentChunk = 0;
    repeatCounter = 0;
    // Chunk() reads currentMode and currentChunk, so both must be set first.
    framePosition = Chunk().first;
}

int BmpSprite::CurrentFrame() const
{
    // Tested before the cast, which rounds towards zero: -0.5 would otherwise pass for frame 0.
    if (framePosition < 0.0f || framePosition >= static_cast<float>(anim.FrameCount())) return -1;
    return static_cast<int>(framePosition);
}

bool BmpSprite::FrameRect(Rect& rect) const
{
    if (!Loaded()) return false;
    int frame = CurrentFrame();
    if (frame < 0) return false;
    const Bitmap* bitmap = anim.Frame(frame);
    // Saturating: a position from a scene file may lie anywhere in the int range.
    auto far = [](int from, int size) { return static_cast<int>(std::min<long long>(static_cast<long long>(from) + size, INT_MAX)); };
    rect = Rect { x, y, far(x, bitmap->Width()), far(y, bitmap->Height()) };
    return true;
}

bool BmpSprite::ChunkFinished(const AnimChunk& chunk) const
{
    // Positions stay within a few frames of the 16-bit chunk bounds, so the cast is safe.
    int frame = static_cast<int>(framePosition);
    // The last frame gets its full time: a chunk from 1 to 8 is still playing at 8.9 and finished
    // at 9.0.
    if (chunk.speed > 0) return frame > chunk.last;
    if (chunk.speed < 0) return frame < chunk.last;
    // Speed 0 never finishes, so the frame stands until the mode is changed.
    return false;
}

void BmpSprite::NextChunk()
{
    repeatCounter = 0;
    int next = currentChunk + 1;
    const AnimMode& mode = anim.Mode(currentMode);
    // The list ends at a negative first frame or at the array's end; either way the mode starts
    // over from chunk 0.
    if (next < AnimMode::MaxChunks && mode.chunks[next].first >= 0) {
        currentChunk = next;
    } else {
        currentChunk = 0;
        if (mode.chunks[0].first < 0) throw Exception("Animations chunks are empty!");
    }
    framePosition = Chunk().first;
}

void BmpSprite::Update()
{
    if (!Loaded()) return;
    const AnimChunk& chunk = Chunk();
    // Speed 12 moves about 0.4 frames a tick.
    framePosition += chunk.speed * TickSeconds;
    if (ChunkFinished(chunk)) {
        if (chunk.repeat <= 0) {
            framePosition = chunk.first;
        } else if (++repeatCounter < chunk.repeat) {
            framePosition = chunk.first;
        } else {
            NextChunk();
        }
    }

    // Without a handler the sprite still animates, but ticks and clicks go nowhere.
    if (!proc) return;
    if (bForceUpdate) CallProc(AreaTick);
    // The handler may have switched the mode or the animation: look at the sprite afresh.
    Rect frame;
    if (!proc || !FrameRect(frame)) return;
    if (mouseState.leftPressed && PointInRect(frame, mouseState.x, mouseState.y)) CallProc(AreaClick);
}

void BmpSprite::Draw()
{
    if (!Loaded()) return;
    int frame = CurrentFrame();
    if (frame < 0) return;
    anim.Frame(frame)->Draw(x, y, bColorKey ? draw::Keyed : draw::Plain);
}
