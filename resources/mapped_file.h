// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// A whole file mapped read-only into memory, unmapped when the object goes away. The file
// descriptor is only held while mapping.
class MappedFile {
public:
    enum class Status { Mapped, CannotOpen, CannotMap };

    MappedFile() = default;
    ~MappedFile() { Unmap(); }
    MappedFile(MappedFile&& other) noexcept;
    MappedFile& operator=(MappedFile&& other) noexcept;
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    // Maps the regular file at `path`; a directory or missing file is CannotOpen. An empty
    // file maps to no bytes.
    Status Map(const std::string& path);
    void Unmap();

    const uint8_t* Data() const { return data; }
    size_t Size() const { return size; }
    bool IsMapped() const { return mapped; }

private:
    const uint8_t* data = nullptr;
    size_t size = 0;
    bool mapped = false;
};
