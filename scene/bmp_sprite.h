// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

#include "scene/anim_set.h"
#include "scene/scene_object.h"

struct Rect;

// A scene object that plays an animation of separate bitmaps, read from an animation file
// (data_demo\bitmaps\<name>.anm). Scene files give it with "strAnimName: ", "bColorKey: " and
// "Pos: x,y" lines; minigames make their own with Init and switch modes as the game runs.
class BmpSprite : public SceneObject {
public:
    static constexpr size_t MaxAnimNameLength = 31;
    // One tick of the game's 30 a second, as the animation speeds count it.
    static constexpr float TickSeconds = 0.033333335f;

    int GetType() const override { return SceneTypeBmpSprite; }
    void ReadLine(std::string_view line) override;
    void Update() override;
    void Draw() override;

    // Names the sprite, places it and loads its animation; the sprite has no owner or handler
    // afterwards.
    void Init(std::string_view name, std::string_view animName, int x, int y, int colorKey);
    // Loads the animation file of that name (frames again, modes kept and rewritten where the
    // file names them) and starts the mode "default". Throws Exception.
    void LoadAnim(std::string_view animName);
    // Starts the mode of that name (letter case aside) at its first chunk; throws
    // "Anim mode not found: <name>" for an unknown one.
    void SetMode(std::string_view modeName);
    void SetPos(int newX, int newY)
    {
        x = newX;
        y = newY;
    }

    bool Loaded() const { return currentMode >= 0; }
    const std::string& AnimName() const { return strAnimName; }
    int X() const { return x; }
    int Y() const { return y; }
    const AnimSet& Anim() const { return anim; }
    int CurrentMode() const { return currentMode; }
    int CurrentChunk() const { return currentChunk; }
    int RepeatCounter() const { return repeatCounter; }
    float FramePosition() const { return framePosition; }
    // The frame the position points at, or -1 when it lies outside the frames.
    int CurrentFrame() const;
    // The current frame's rectangle on screen, edges inclusive; false without a frame.
    bool FrameRect(Rect& rect) const;

    int bColorKey = 0;

private:
    const AnimChunk& Chunk() const { return anim.Mode(currentMode).chunks[currentChunk]; }
    bool ChunkFinished(const AnimChunk& chunk) const;
    void NextChunk();

    std::string strAnimName;
    int x = 0;
    int y = 0;
    AnimSet anim;
    int currentMode = -1;
    int currentChunk = 0;
    int repeatCounter = 0;
    float framePosition = 0.0f;
};
