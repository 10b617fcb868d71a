// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Packs entries into a .vol archive as the game reads it: each entry one zlib stream, then
// the directory of 60-byte records, then the entry count, all little-endian.
class VolumeWriter {
public:
    // Adds an entry, compressed. The name is stored as given ("Arkanoid\\hit.wav"); it must
    // have at most 47 characters. Throws Exception otherwise.
    void Add(std::string_view name, const std::vector<uint8_t>& data);
    void Add(std::string_view name, std::string_view text);
    size_t Count() const { return entries.size(); }

    // The whole archive, for a test to keep or to damage on purpose.
    std::vector<uint8_t> Build() const;
    // Writes the archive to `path` (through a temporary file beside it). Throws Exception.
    void Save(const std::string& path) const;

private:
    struct Entry {
        std::string name;
        uint32_t size;
        std::vector<uint8_t> packed;
    };
    std::vector<Entry> entries;
};

// Writes `bytes` to `path` whole, through a temporary file beside it. Throws Exception.
void WriteFileAtomically(const std::string& path, const std::vector<uint8_t>& bytes);
