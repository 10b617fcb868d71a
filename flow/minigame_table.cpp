// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "flow/minigame_table.h"

namespace {

// Only a view: the array and the entries given to SetMinigameTable must outlive every lookup.
std::span<const MinigameEntry* const> table;

} // namespace

void SetMinigameTable(std::span<const MinigameEntry* const> entries) { table = entries; }

std::span<const MinigameEntry* const> MinigameTable() { return table; }

const MinigameEntry* FindMinigame(char key)
{
    for (const MinigameEntry* entry : table) {
        // Null entries are skipped; if two entries share a key, the first wins.
        if (entry && entry->key == key) return entry;
    }
    return nullptr;
}
