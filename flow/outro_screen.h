// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

#include "scene/block_reveal.h"
#include "shell/screen.h"

class Bitmap;

// The closing story once every map piece is collected: the title grows in over black, then
// eight story pictures follow each other in time with the soundtrack, and black grows over the
// last. It cannot be skipped.
class OutroScreen : public Screen {
public:
    static constexpr int StoryPictures = 8;
    // When each story picture gives way to the next, in seconds of the soundtrack; the last
    // entry starts the closing.
    static constexpr int CueSeconds[StoryPictures] = { 17, 35, 48, 65, 74, 92, 112, 120 };
    static constexpr int StoryX = 145;
    static constexpr int StoryY = 80;

    explicit OutroScreen(std::string_view name);

    void Begin() override;
    void Finish() override;
    void Tick() override;
    void Draw() override;

    int StoryIndex() const { return storyIndex; }

private:
    enum Phase { Revealing, Playing, Closing };

    void ShowStoryPicture(int index);
    void StepStory();

    Bitmap* canvas = nullptr;
    Bitmap* title = nullptr;
    Bitmap* closingBlack = nullptr;
    Bitmap* story = nullptr;
    std::string name;
    int storyIndex = 0;
    BlockReveal reveal;
    Phase phase = Revealing;
    int ticks = 0;
};
