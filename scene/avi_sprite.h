// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "graphics/bitmap.h"
#include "platform/video_decoder.h"
#include "scene/scene_object.h"

// A scene object that plays the video of an AVI file (data_demo\avi\<name>.avi) in a
// rectangle of the scene, looping, at the video's own frame rate, optionally keyed so that
// the video's black background lets the scene show through. Scene files give it with the
// sprite keys "strAnimName: " (the video), "bColorKey: " and "Pos: x,y".
//
// A frame is decoded only when the shown frame changes, in Draw, straight into a picture of
// the video's size that is then drawn like any bitmap.
class AviSprite : public SceneObject {
public:
    static constexpr size_t MaxAnimNameLength = 31;
    // One tick of the game's 30 a second, in the single precision the position always used.
    static constexpr float TickSeconds = 0.033333335f;
    // No video of the game is larger than the screen; a stream claiming frames of more than
    // this on a side is refused before memory is spent on its picture.
    static constexpr int MaxSide = 4096;

    AviSprite() { strAnimName = "no name"; }
    ~AviSprite() override { Close(); }

    int GetType() const override { return SceneTypeAviSprite; }
    void ReadLine(std::string_view line) override;
    void Update() override;
    void Draw() override;

    // Opens data_demo\avi\<name>.avi, closing the video before. Throws Exception: "Cannot Open
    // AVI File: <path>", "Cannot Load Video Stream", "Cannot Get Stream Info" or "Cannot
    // Create Surface for AVI". Where the platform has no video library, the sprite stays closed
    // and shows nothing.
    void Open(std::string_view name);
    // The same with a decoder the caller opened (tests bring their own).
    void Open(std::string_view name, std::unique_ptr<VideoDecoder> decoder);
    // Lets the video and its picture go.
    void Close();
    void SetPos(int newX, int newY)
    {
        x = newX;
        y = newY;
    }

    bool IsOpen() const { return decoder != nullptr; }
    const std::string& AnimName() const { return strAnimName; }
    int X() const { return x; }
    int Y() const { return y; }
    int Width() const { return width; }
    int Height() const { return height; }
    float Position() const { return position; }
    int LastDecoded() const { return lastDecoded; }
    const VideoStreamInfo& Info() const { return info; }
    // The picture the frames are decoded into; null without a video.
    const Bitmap* FramePicture() const { return picture ? &*picture : nullptr; }
    // Where a click reaches the handler: the video's rectangle, its far edges included.
    Rect Area() const;

    int bColorKey = 0;

private:
    // Decodes frame `index` straight into the picture's pixels, in the display's pixel layout;
    // false when the decoder could not give it.
    bool DecodeInto(int index);

    std::string strAnimName;
    int lastDecoded = -1;
    float position = 0.0f;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    std::optional<Bitmap> picture;
    std::unique_ptr<VideoDecoder> decoder;
    VideoStreamInfo info;
};
