// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <vector>

// Band-limited sample-rate conversion of whole recordings (windowed sinc). Frames are
// interleaved with `channels` samples each; going down in rate, everything above the new
// Nyquist frequency is filtered out first, so nothing folds back as a whistle.
// The same rate returns the input unchanged. Both rates must be positive.
std::vector<float> Resample(const std::vector<float>& samples, int channels, int fromRate, int toRate);
