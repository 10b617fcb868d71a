// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// voltool: looks into, unpacks and packs the game's .vol archives.
//
//   voltool list    ARCHIVE.vol              entries with their sizes, in directory order
//   voltool extract ARCHIVE.vol [FOLDER]     every entry into FOLDER (default: here)
//   voltool create  ARCHIVE.vol FOLDER       every file below FOLDER, named by its path
//                                            inside it with "\" between folder names

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "base/ascii_name.h"
#include "resources/resource_path.h"
#include "resources/volume.h"
#include "base/exception.h"
#include "tools/lib/volume_writer.h"

namespace fs = std::filesystem;

namespace {

constexpr int ExitUsage = 2;
constexpr int ExitFailure = 1;

int Usage()
{
    std::fprintf(stderr,
                 "usage: voltool list ARCHIVE.vol\n"
                 "       voltool extract ARCHIVE.vol [FOLDER]\n"
                 "       voltool create ARCHIVE.vol FOLDER\n");
    return ExitUsage;
}

int List(const std::string& archive)
{
    Volume volume;
    volume.OpenPath(archive);
    std::printf("%10s %10s  %s\n", "size", "packed", "name");
    for (const VolumeEntryInfo& entry : volume.Entries()) {
        std::printf("%10u %10u  %s\n", entry.size, entry.packedSize, entry.name.c_str());
    }
    return 0;
}

// Whether an earlier entry has the same name but for letter case: the game never sees it.
bool IsShadowed(const std::vector<VolumeEntryInfo>& entries, size_t index)
{
    for (size_t i = 0; i < index; ++i) {
        if (SameNameIgnoringCase(entries[i].name, entries[index].name)) return true;
    }
    return false;
}

int Extract(const std::string& archive, const fs::path& folder)
{
    Volume volume;
    volume.OpenPath(archive);
    std::vector<VolumeEntryInfo> entries = volume.Entries();
    for (size_t i = 0; i < entries.size(); ++i) {
        const std::string& name = entries[i].name;
        if (IsShadowed(entries, i)) {
            std::fprintf(stderr, "voltool: skipping '%s': an earlier entry has that name\n",
                         name.c_str());
            continue;
        }
        // The names come from the archive: none may write outside the chosen folder.
        CheckResourceName(name);
        std::string relative = name;
        std::replace(relative.begin(), relative.end(), '\\', '/');
        fs::path target = folder / relative;
        fs::create_directories(target.parent_path());
        VolumeBuffer data = volume.Read(name);
        WriteFileAtomically(target.string(), std::vector<uint8_t>(data.data(), data.data() + data.size));
        std::printf("%s\n", target.string().c_str());
    }
    return 0;
}

std::vector<uint8_t> ReadWholeFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) throw Exception("Cannot read file: '%s'", path.string().c_str());
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

int Create(const std::string& archive, const fs::path& folder)
{
    if (!fs::is_directory(folder)) throw Exception("Not a folder: '%s'", folder.string().c_str());
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) files.push_back(entry.path());
    }
    // The same folder always packs to the same archive.
    std::sort(files.begin(), files.end());
    VolumeWriter writer;
    for (const fs::path& file : files) {
        std::string name = fs::relative(file, folder).generic_string();
        std::replace(name.begin(), name.end(), '/', '\\');
        writer.Add(name, ReadWholeFile(file));
    }
    writer.Save(archive);
    std::printf("%s: %zu entries\n", archive.c_str(), writer.Count());
    return 0;
}

int Run(const std::vector<std::string>& args)
{
    if (args.size() == 2 && args[0] == "list") return List(args[1]);
    if ((args.size() == 2 || args.size() == 3) && args[0] == "extract") {
        return Extract(args[1], args.size() == 3 ? fs::path(args[2]) : fs::path("."));
    }
    if (args.size() == 3 && args[0] == "create") return Create(args[1], args[2]);
    return Usage();
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> args(argv + 1, argv + argc);
    try {
        return Run(args);
    } catch (const Exception& error) {
        std::fprintf(stderr, "voltool: %s\n", error.Text());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "voltool: %s\n", error.what());
    }
    return ExitFailure;
}
