// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/parents_exit.h"

#include <cmath>
#include <numbers>

#include "shell/input.h"

// Counts the ticks for which the exit chord is held in a row and shows that count as a ring.
// ParentsChordHeld reads the polled key state, Tick takes such an answer and advances or clears
// the count, and Draw paints the count as the filled share of the ring.
ParentsExit parentsExit;

namespace {

// The ring: centred this far in from the top-right corner, between these radii.
constexpr int RingInset = 28;
constexpr int RingOuterRadius = 20;
constexpr int RingInnerRadius = 13;

} // namespace

bool ParentsExit::Tick(bool held)
{
    if (!held) {
        heldTicks = 0;
        return false;
    }
    // HoldTicks is 3 * 30 = 90, so the 90th held tick in a row returns true; a chord still held
    // after that counts from 1 again.
    if (++heldTicks < HoldTicks) return false;
    heldTicks = 0;
    return true;
}

double ParentsExit::Progress() const { return static_cast<double>(heldTicks) / HoldTicks; }

void ParentsExit::Draw(Surface& surface, uint16_t filled, uint16_t empty) const
{
    if (heldTicks == 0) return;
    const int centreX = surface.Width() - RingInset;
    const int centreY = RingInset;
    const double filledAngle = Progress() * 2 * std::numbers::pi;
    for (int dy = -RingOuterRadius; dy <= RingOuterRadius; ++dy) {
        for (int dx = -RingOuterRadius; dx <= RingOuterRadius; ++dx) {
            const int distanceSquared = dx * dx + dy * dy;
            // Squares are compared to spare a root: the ring is where the sum lies from 169 to
            // 400.
            if (distanceSquared > RingOuterRadius * RingOuterRadius || distanceSquared < RingInnerRadius * RingInnerRadius)
                continue;
            const int x = centreX + dx, y = centreY + dy;
            if (x < 0 || y < 0 || x >= surface.Width() || y >= surface.Height()) continue;
            // Clockwise from twelve o'clock, as a clock hand goes.
            double angle = std::atan2(dx, -dy);
            // atan2 gives the left half negative angles; nine o'clock, -pi/2, becomes 3/2 pi, so
            // the ring fills past six o'clock in order.
            if (angle < 0) angle += 2 * std::numbers::pi;
            surface.At(x, y) = angle <= filledAngle ? filled : empty;
        }
    }
}

bool ParentsChordHeld()
{
    return KeyDown(vk::Control) && KeyDown(vk::Alt) && KeyDown(vk::Letter('Q'));
}
