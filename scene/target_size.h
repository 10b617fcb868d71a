// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <vector>

#include "scene/active_area.h"

// Small children aim slowly and not very precisely: a place they must click or drop on is at
// least this wide and this high in the 640x480 picture (about a centimetre on a usual screen),
// or forgives a miss within this distance.
constexpr int MinTargetSide = 32;

// How big a clickable polygon is: its corners' bounding box and the surface it encloses.
struct TargetSize {
    int width = 0;
    int height = 0;
    int surface = 0;
};

TargetSize MeasureTarget(const std::vector<ActiveArea::Point>& corners);

// Whether a hand can hit it: the box is MinTargetSide or more each way and the polygon covers at
// least a MinTargetSide square, so that a thin slanted strip in a big box does not pass.
bool FitsSmallHand(const TargetSize& size);
