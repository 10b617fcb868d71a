// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "base/surface.h"
#include "graphics/rect.h"

// What a surface still holds of the whole picture last copied into it (a scene's background,
// under everything else a frame shows): that picture, except in the areas drawn over since.
// Copying the same, unchanged picture again then only has to put those areas back.
//
// Drawing that reports its area keeps the record; any other write into the surface moves its
// change count, and the next copy is a whole one.
class Backdrop {
public:
    // Copies `picture` whole into `target`, which has the picture's size.
    void CopyWhole(Surface& target, const Surface& picture);
    // `area` of `target` has been drawn over; `changesBefore` is the target's change count from
    // just before the drawing. Areas may reach outside the target.
    void NoteDrawn(const Surface& target, uint64_t changesBefore, const Rect& area);
    // `area` of `picture` has changed; `changesBefore` is the picture's change count from just
    // before. When it is the picture recorded, that area is put back at the next copy.
    void NotePictureChanged(const Surface& picture, uint64_t changesBefore, const Rect& area);
    // The record is dropped: the next copy is a whole one.
    void Forget() { target = nullptr; }

    // For tests: every copy that put back only the areas drawn over is compared with the whole
    // picture, and each one that differs is counted.
    static inline bool checkCopies = false;
    static inline int wrongCopies = 0;

private:
    bool Holds(const Surface& into, const Surface& picture) const;
    void AddArea(const Rect& area);
    void CopyAreasBack(Surface& into, const Surface& picture) const;

    // Areas kept apart at most; beyond, a new area joins the one it enlarges least.
    static constexpr size_t MostAreas = 32;
    // Areas this close are joined: a row copied whole costs less than two short ones.
    static constexpr int JoinDistance = 4;

    const Surface* target = nullptr;
    uint64_t targetIdentity = 0;
    uint64_t targetChanges = 0;
    uint64_t pictureIdentity = 0;
    uint64_t pictureChanges = 0;
    std::vector<Rect> drawnOver;
};
