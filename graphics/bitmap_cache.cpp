// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "graphics/bitmap_cache.h"

#include "base/ascii_name.h"


// Keeps the shared pictures in one list, searched from the front: by name when a picture is
// acquired, by address once a holder has its pointer. An entry's count starts at one, and its
// bitmap is destroyed with the entry.
BitmapCache bitmapCache;

Bitmap* BitmapCache::Acquire(const char* name)
{
    for (Entry& entry : entries) {
        if (SameNameIgnoringCase(entry.bitmap->Name(), name)) {
            ++entry.references;
            return entry.bitmap.get();
        }
    }
    auto loaded = std::make_unique<Bitmap>();
    // Load does not store the name, yet later lookups and Reload both depend on it.
    loaded->SetName(name);
    loaded->Load(name);
    entries.push_back(Entry { std::move(loaded), 1 });
    return entries.back().bitmap.get();
}

BitmapCache::Entry* BitmapCache::Find(const Bitmap* bitmap)
{
    if (!bitmap) return nullptr;
    for (Entry& entry : entries) {
        if (entry.bitmap.get() == bitmap) return &entry;
    }
    return nullptr;
}

void BitmapCache::Release(Bitmap* bitmap)
{
    Entry* entry = Find(bitmap);
    if (!entry) return;
    if (--entry->references >= 1) return;
    // Reached when the count falls from 1 to 0. Later entries shift down, so Entry pointers go
    // stale, but their bitmaps keep their heap addresses.
    entries.erase(entries.begin() + (entry - entries.data()));
}

bool BitmapCache::AddReference(Bitmap* bitmap)
{
    Entry* entry = Find(bitmap);
    if (!entry) return false;
    ++entry->references;
    return true;
}

void BitmapCache::ReloadAll()
{
    for (Entry& entry : entries) {
        if (!entry.bitmap->HasSurface()) entry.bitmap->Reload();
    }
}

int BitmapCache::References(const Bitmap* bitmap) const
{
    for (const Entry& entry : entries) {
        if (entry.bitmap.get() == bitmap) return entry.references;
    }
    return 0;
}
