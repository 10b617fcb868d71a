// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/lib/volume_writer.h"

#include <cstdio>
#include <cstring>
#include <limits>
#include <zlib.h>

#include "resources/volume.h"
#include "base/exception.h"

namespace {

// Builds an archive in memory and puts it on disk. Add compresses each entry at once and keeps it
// with its unpacked size. Build lays the packed streams end to end, then one directory record for
// each in the same order, then the count. Names aren't compared, so adding one twice stores two
// entries.
void PutLittleEndian32(std::vector<uint8_t>& out, uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<uint8_t>(value >> shift));
}

// Directory fields are 32 bits wide; a larger value throws here instead of being cut short.
uint32_t CheckedSize(size_t size, const char* what)
{
    if (size > std::numeric_limits<uint32_t>::max()) {
        throw Exception("Volume too large: %s passes 4 GiB.", what);
    }
    return static_cast<uint32_t>(size);
}

} // namespace

void VolumeWriter::Add(std::string_view name, const std::vector<uint8_t>& data)
{
    // The view need not end in a zero byte, so messages print it with an explicit length, which
    // %.*s takes as an int.
    int shown = static_cast<int>(name.size());
    // Using >= leaves at least one zero byte after the name in its field.
    if (name.size() >= Volume::EntryNameSize) {
        throw Exception("Entry name longer than %zu characters: '%.*s'", Volume::EntryNameSize - 1,
                        shown, name.data());
    }
    if (name.find('\0') != std::string_view::npos) {
        throw Exception("Entry name holds a zero byte: '%.*s'", shown, name.data());
    }
    Entry entry{std::string(name), CheckedSize(data.size(), "an entry"), {}};
    // Goes into compress2 as the room available and comes back as the length used, hence the
    // second resize.
    uLongf packedSize = compressBound(data.size());
    entry.packed.resize(packedSize);
    if (compress2(entry.packed.data(), &packedSize, data.data(), data.size(), Z_BEST_COMPRESSION) != Z_OK) {
        throw Exception("Cannot compress entry '%.*s'.", shown, name.data());
    }
    entry.packed.resize(packedSize);
    entries.push_back(std::move(entry));
}

void VolumeWriter::Add(std::string_view name, std::string_view text)
{
    Add(name, std::vector<uint8_t>(text.begin(), text.end()));
}

std::vector<uint8_t> VolumeWriter::Build() const
{
    std::vector<uint8_t> out;
    std::vector<uint32_t> offsets;
    for (const Entry& entry : entries) {
        // Taken before the stream is appended: packed sizes 20 and 30 give offsets 0 and 20, and
        // the directory starts at 50.
        offsets.push_back(CheckedSize(out.size(), "the data"));
        out.insert(out.end(), entry.packed.begin(), entry.packed.end());
    }
    for (size_t i = 0; i < entries.size(); ++i) {
        const Entry& entry = entries[i];
        // Zeroed anew for each entry, so the rest of the field is padding; Add's length check
        // keeps the copy inside it.
        uint8_t name[Volume::EntryNameSize] = {};
        std::memcpy(name, entry.name.data(), entry.name.size());
        out.insert(out.end(), name, name + sizeof name);
        PutLittleEndian32(out, offsets[i]);
        PutLittleEndian32(out, entry.size);
        PutLittleEndian32(out, static_cast<uint32_t>(entry.packed.size()));
    }
    PutLittleEndian32(out, static_cast<uint32_t>(entries.size()));
    CheckedSize(out.size(), "the archive");
    return out;
}

void VolumeWriter::Save(const std::string& path) const
{
    WriteFileAtomically(path, Build());
}

void WriteFileAtomically(const std::string& path, const std::vector<uint8_t>& bytes)
{
    std::string temporary = path + ".tmp";
    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    if (!file) throw Exception("Cannot write file: '%s'", temporary.c_str());
    bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // fclose stands first so that the file is closed even after a short write.
    written = (std::fclose(file) == 0) && written;
    // The rename runs only after a complete write, so a failed write leaves the file at `path` as
    // it was.
    if (!written || std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::remove(temporary.c_str());
        throw Exception("Cannot write file: '%s'", path.c_str());
    }
}
