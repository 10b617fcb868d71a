// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/audio_out.h"

// A sound device without sound: the test pulls buffers as the device thread would and the
// samples are kept. Without Start, pulling gives silence.
class HeadlessAudioOut : public AudioOut {
public:
    ~HeadlessAudioOut() override;
    void Start(MixFunction function) override { mix = std::move(function); }
    bool Lost() const override { return lost; }
    void Cue(const AudioCue& cue) override { cues.push_back(cue); }

    // Mixes `frames` frames, keeps them, and returns where they start in `captured`.
    size_t Pull(size_t frames);

    // Every cue the game gave this device, in order.
    std::vector<AudioCue> cues;
    // Every sample pulled so far, interleaved left, right.
    std::vector<int16_t> captured;
    bool started() const { return static_cast<bool>(mix); }
    // Cleared by the destructor, so a test sees that the device was closed.
    bool* closedFlag = nullptr;
    // The device is gone, as when it is unplugged; the test stops pulling it then too.
    bool lost = false;

private:
    MixFunction mix;
};
