// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <vector>

#include "scene/scene_object.h"

// An invisible clickable polygon of a scene. Its corners come from the record's "Point: x,y"
// lines in order, and the last corner joins the first. Every update it tells its handler when
// the mouse enters, leaves, clicks or right-clicks it.
class ActiveArea : public SceneObject {
public:
    struct Point {
        int x;
        int y;
    };

    int GetType() const override { return SceneTypeActiveArea; }
    void ReadLine(std::string_view line) override;
    void Update() override;

    // Appends a corner and returns its index.
    int AddPoint(int x, int y);
    // Crossing-number test; points on the outline count as inside. No corners contain nothing.
    bool Contains(int x, int y) const;
    int PointCount() const { return static_cast<int>(points.size()); }
    // Corner `index` as floats; an index outside 0 to count - 1 gives the nearest corner, and
    // an area without corners gives 0, 0.
    void GetPoint(int index, float& x, float& y) const;
    const std::vector<Point>& Points() const { return points; }
    // Walks x, y along the corners as a path: toward corner index + 1 (speed > 0), index - 1
    // (speed < 0) or 0 (speed 0), at most |speed| pixels and never past the corner, which
    // becomes the new index once reached. An area without corners leaves everything as it is.
    void MoveAlongPath(float& x, float& y, int& index, float speed) const;

    // The middle of the corners' bounding box; 0, 0 without corners.
    int CentreX() const { return centreX; }
    int CentreY() const { return centreY; }
    bool Hover() const { return hover; }

private:
    void UpdateCentre();

    std::vector<Point> points;
    int centreX = 0;
    int centreY = 0;
    bool hover = false;
};
