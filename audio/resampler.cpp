// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "audio/resampler.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace {

// Zero crossings of the kernel on each side, at the lower of the two rates.
constexpr int HalfTaps = 16;
// Kernel values per zero crossing in the table; between them the kernel is interpolated.
constexpr int TableSteps = 512;
constexpr int TableSize = HalfTaps * TableSteps + 2;

// sinc(x) under a Blackman window that reaches zero at HalfTaps crossings.
const std::array<float, TableSize>& Kernel()
{
    static const std::array<float, TableSize> table = [] {
        std::array<float, TableSize> values {};
        for (int i = 0; i < TableSize; ++i) {
            double x = static_cast<double>(i) / TableSteps;
            if (x >= HalfTaps) continue;
            double pix = std::numbers::pi * x;
            double sinc = i == 0 ? 1.0 : std::sin(pix) / pix;
            double w = 0.5 + 0.5 * x / HalfTaps; // 0.5 at the centre, 1 at the edge
            double window = 0.42 - 0.5 * std::cos(2 * std::numbers::pi * w) + 0.08 * std::cos(4 * std::numbers::pi * w);
            values[i] = static_cast<float>(sinc * window);
        }
        return values;
    }();
    return table;
}

float KernelAt(double x)
{
    x = std::fabs(x) * TableSteps;
    if (x >= HalfTaps * TableSteps) return 0.0f;
    auto index = static_cast<size_t>(x);
    float fraction = static_cast<float>(x - static_cast<double>(index));
    const auto& table = Kernel();
    return table[index] + (table[index + 1] - table[index]) * fraction;
}

} // namespace

std::vector<float> Resample(const std::vector<float>& samples, int channels, int fromRate, int toRate)
{
    if (fromRate == toRate || channels <= 0 || fromRate <= 0 || toRate <= 0) return samples;
    const auto inFrames = static_cast<int64_t>(samples.size() / static_cast<size_t>(channels));
    const int64_t outFrames = (inFrames * toRate + fromRate - 1) / fromRate;
    // Going down, the kernel widens so that its cut-off follows the new, lower rate.
    const double scale = std::min(1.0, static_cast<double>(toRate) / fromRate);
    const double reach = HalfTaps / scale;
    const double step = static_cast<double>(fromRate) / toRate;

    std::vector<float> out(static_cast<size_t>(outFrames) * channels);
    std::vector<float> weights;
    std::vector<float> mix(channels);
    for (int64_t j = 0; j < outFrames; ++j) {
        double centre = static_cast<double>(j) * step;
        auto first = static_cast<int64_t>(std::ceil(centre - reach));
        auto last = static_cast<int64_t>(std::floor(centre + reach));
        first = std::max<int64_t>(first, 0);
        last = std::min<int64_t>(last, inFrames - 1);
        std::fill(mix.begin(), mix.end(), 0.0f);
        float total = 0.0f;
        for (int64_t k = first; k <= last; ++k) {
            float weight = KernelAt((centre - static_cast<double>(k)) * scale);
            total += weight;
            const float* frame = samples.data() + k * channels;
            for (int c = 0; c < channels; ++c) mix[c] += frame[c] * weight;
        }
        // Dividing by the weights' sum keeps a constant signal constant, also at the ends.
        if (total == 0.0f) continue;
        for (int c = 0; c < channels; ++c) out[j * channels + c] = mix[c] / total;
    }
    return out;
}
