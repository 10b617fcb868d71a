// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <utility>
#include <vector>

class ActiveArea;

// The tracks of a level are the areas of its scene, named by number ("1" is where the
// locomotive starts); each area's corners, in order and closed into a loop, are the track's
// points.
namespace train {

constexpr int Headings = 24;
constexpr int FramesPerHeading = 7;
constexpr double DegreesPerHeading = 15.0;

class TrackSet {
public:
    // The first track of a number wins, as a scene look-up by name would find it.
    void Add(int number, const ActiveArea* area);
    // Adds the area when it is a track: its name is a number written plainly ("1", not "01"),
    // as a look-up of the number's decimal text would find it.
    void AddIfTrack(const ActiveArea* area);
    // Null when the level has no track of that number.
    const ActiveArea* Find(int number) const;
    void Clear() { tracks.clear(); }

private:
    std::vector<std::pair<int, const ActiveArea*>> tracks;
};

// The heading, 0 to 23, of travel from one point to another in steps of 15 degrees: 0 towards
// the left of the screen, 6 down, 12 right, 18 up.
int HeadingIndex(float fromX, float fromY, float toX, float toY);
// An index one step outside 0 .. count - 1 wraps around the loop.
int WrapPoint(int index, int count);

} // namespace train
