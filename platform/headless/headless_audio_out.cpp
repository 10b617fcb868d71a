// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/headless/headless_audio_out.h"

// Stands in for a sound device by growing one sample buffer, whose zero-filled new tail stays
// silent unless a mix function writes over it.
HeadlessAudioOut::~HeadlessAudioOut()
{
    if (closedFlag) *closedFlag = true;
}

size_t HeadlessAudioOut::Pull(size_t frames)
{
    size_t start = captured.size();
    captured.resize(start + frames * Channels);
    if (mix) mix(captured.data() + start, frames);
    return start;
}
