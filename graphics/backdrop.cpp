// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "graphics/backdrop.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

long long PixelsOf(const Rect& area)
{
    return static_cast<long long>(area.Width()) * area.Height();
}

size_t PixelCount(const Surface& surface)
{
    return static_cast<size_t>(surface.Width()) * static_cast<size_t>(surface.Height());
}

Rect InsideOf(const Rect& area, const Surface& surface)
{
    return Within(area, Rect { 0, 0, surface.Width(), surface.Height() });
}

} // namespace

void Backdrop::CopyWhole(Surface& into, const Surface& picture)
{
    // A picture drawn whole over itself stays as it is.
    if (&into == &picture) return;
    if (Holds(into, picture)) {
        CopyAreasBack(into, picture);
        if (checkCopies && !std::equal(picture.Pixels(), picture.Pixels() + PixelCount(picture), std::as_const(into).Pixels())) {
            ++wrongCopies;
        }
    } else {
        std::memcpy(into.Pixels(), picture.Pixels(), PixelCount(picture) * sizeof(uint16_t));
    }
    target = &into;
    targetIdentity = into.Identity();
    targetChanges = into.Changes();
    pictureIdentity = picture.Identity();
    pictureChanges = picture.Changes();
    drawnOver.clear();
}

void Backdrop::NoteDrawn(const Surface& into, uint64_t changesBefore, const Rect& area)
{
    if (target != &into) return;
    if (into.Identity() != targetIdentity || changesBefore != targetChanges) {
        Forget();
        return;
    }
    targetChanges = into.Changes();
    const Rect inside = InsideOf(area, into);
    if (!inside.Empty()) AddArea(inside);
}

void Backdrop::NotePictureChanged(const Surface& picture, uint64_t changesBefore, const Rect& area)
{
    if (!target || picture.Identity() != pictureIdentity) return;
    if (changesBefore != pictureChanges) {
        Forget();
        return;
    }
    pictureChanges = picture.Changes();
    const Rect inside = InsideOf(area, picture);
    if (!inside.Empty()) AddArea(inside);
}

bool Backdrop::Holds(const Surface& into, const Surface& picture) const
{
    return target == &into && into.Identity() == targetIdentity && into.Changes() == targetChanges &&
           picture.Identity() == pictureIdentity && picture.Changes() == pictureChanges;
}

// An area overlapping or touching one already kept is joined to it (the letters of a line of
// text become one area, and no pixel is put back twice for sprites drawn over each other).
// When there are too many, the new one joins the area that grows least by it.
void Backdrop::AddArea(const Rect& area)
{
    const Rect reach { area.left - JoinDistance, area.top - JoinDistance, area.right + JoinDistance, area.bottom + JoinDistance };
    for (Rect& kept : drawnOver) {
        if (!Within(kept, reach).Empty()) {
            kept = Around(kept, area);
            return;
        }
    }
    if (drawnOver.size() < MostAreas) {
        drawnOver.push_back(area);
        return;
    }
    Rect* cheapest = &drawnOver.front();
    long long leastGrowth = -1;
    for (Rect& kept : drawnOver) {
        const long long growth = PixelsOf(Around(kept, area)) - PixelsOf(kept);
        if (leastGrowth < 0 || growth < leastGrowth) {
            leastGrowth = growth;
            cheapest = &kept;
        }
    }
    *cheapest = Around(*cheapest, area);
}

void Backdrop::CopyAreasBack(Surface& into, const Surface& picture) const
{
    for (const Rect& area : drawnOver) {
        const size_t bytes = static_cast<size_t>(area.Width()) * sizeof(uint16_t);
        for (int y = area.top; y < area.bottom; ++y) {
            std::memcpy(into.Row(y) + area.left, picture.Row(y) + area.left, bytes);
        }
    }
}
