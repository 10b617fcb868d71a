// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "resources/mapped_file.h"

// The bytes of one inflated volume entry. Owns them: they go away with the buffer, or
// earlier with Volume::Free.
struct VolumeBuffer {
    std::unique_ptr<uint8_t[]> bytes;
    size_t size = 0;

    const uint8_t* data() const { return bytes.get(); }
    bool empty() const { return !bytes; }
};

// One directory entry, as `voltool list` shows it.
struct VolumeEntryInfo {
    std::string name;
    uint32_t offset = 0;
    uint32_t size = 0;
    uint32_t packedSize = 0;
};

// A .vol archive: zlib-compressed entries and a directory at the end of the file, mapped
// read-only for as long as the volume is open. Entries are inflated on demand.
// The directory is checked when the volume opens, so lookups and reads can trust it.
// Reads do not change the volume: another thread may read while the game thread does.
class Volume {
public:
    // Bytes of one directory entry, and of its name field (zero-terminated).
    static constexpr size_t EntrySize = 60;
    static constexpr size_t EntryNameSize = 48;
    // The longest volume name Open accepts.
    static constexpr size_t MaxNameLength = 63;
    // No sound or music track of a real data set comes near this; a larger size is damage,
    // and is refused before any memory is set aside for it.
    static constexpr uint32_t MaxEntrySize = 64u << 20;

    Volume() = default;
    ~Volume() = default;
    Volume(const Volume&) = delete;
    Volume& operator=(const Volume&) = delete;

    // Opens data_demo\<name>.vol. Throws Exception when the file cannot be opened or mapped
    // ("Cannot open volume file: '<path>'") or its directory is damaged (the message names
    // the file). An open volume is closed first.
    void Open(std::string_view name);
    // Opens an archive by its path on disk (the data tools use this).
    void OpenPath(const std::string& path);
    // Unmaps and closes; nothing happens on a closed volume.
    void Close();
    bool IsOpen() const { return file.IsMapped(); }

    // Whether the directory holds the entry (letter case ignored). Throws when not open.
    bool Contains(std::string_view entryName) const;
    // Inflates the entry into a new buffer; the first of equal names wins. Throws when not
    // open, when the entry is missing ("File '<name>' not found in volume.") and when its
    // data does not inflate to exactly its size or its size is above MaxEntrySize (the
    // message names the entry).
    VolumeBuffer Read(std::string_view entryName) const;
    // Gives a buffer back at once; an empty buffer is ignored. The buffer is left empty.
    static void Free(VolumeBuffer& buffer);

    // Every directory entry, in directory order. Throws when not open.
    std::vector<VolumeEntryInfo> Entries() const;
    const std::string& Name() const { return name; }

private:
    void RequireOpen(std::string_view entryName) const;
    void CheckDirectory();
    // The index of the first entry of that name; -1 when there is none.
    long Find(std::string_view entryName) const;
    VolumeEntryInfo Describe(size_t index) const;

    std::string name;
    std::string path;
    MappedFile file;
    const uint8_t* directory = nullptr;
    uint32_t count = 0;
};
