// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "games/train/track.h"

#include <charconv>
#include <string>

#include "scene/active_area.h"

#include <cmath>

namespace train {

namespace {
constexpr double DegreesPerRadian = 57.29577951308232;
}

void TrackSet::Add(int number, const ActiveArea* area)
{
    if (Find(number) != nullptr || area == nullptr) return;
    // Only the pointer is kept, so the areas must outlive the set and its copies.
    tracks.emplace_back(number, area);
}

void TrackSet::AddIfTrack(const ActiveArea* area)
{
    if (area == nullptr) return;
    const std::string& name = area->Name();
    int number = 0;
    auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), number);
    // The whole name must be used up, which refuses "12a", and must match the number written back,
    // which refuses "01". An empty name fails in from_chars.
    if (error != std::errc() || end != name.data() + name.size() || std::to_string(number) != name) return;
    Add(number, area);
}

const ActiveArea* TrackSet::Find(int number) const
{
    for (const auto& [trackNumber, area] : tracks) {
        if (trackNumber == number) return area;
    }
    return nullptr;
}

int HeadingIndex(float fromX, float fromY, float toX, float toY)
{
    const double angle = std::atan2(toY - fromY, toX - fromX) * DegreesPerRadian;
    // Adding half a step centres each heading on its direction. Screen y grows downwards, so
    // travel straight down has angle 90: 360 - 270 = 90, plus 7.5 is 97.5, and 97.5 / 15 gives 6.
    // The fmod brings sums of 360 and more back to heading 0.
    const double turned = std::fmod(std::fabs(360.0 - (angle + 180.0)) + DegreesPerHeading / 2, 360.0);
    return static_cast<int>(turned / DegreesPerHeading) % Headings;
}

int WrapPoint(int index, int count)
{
    // A loop without points has no valid index; 0 is returned just to have a defined result.
    if (count <= 0) return 0;
    if (index < 0) return count - 1;
    if (index >= count) return 0;
    return index;
}

} // namespace train
