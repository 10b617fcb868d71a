// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <utility>

#include "fuzz/memory_file.h"
#include "tools/lib/tga_writer.h"

// Readers that look their file up by a fixed resource name ("bitmaps\texts", "config.cfg")
// are run in a game folder of their own, in which that name is a link to the in-memory file
// of fuzz/memory_file.h: every run rewrites the file, and the reader finds it where the game
// keeps it. The folder goes when the fuzzer ends normally.
class FuzzGameFolder {
public:
    // `links` are the files (relative to the folder, "/" between names) that stand for the
    // fuzz input; `pictures` are small pictures made below data_demo/bitmaps, named without
    // ".tga", with their width and height.
    FuzzGameFolder(std::initializer_list<const char*> links,
                   std::initializer_list<std::pair<const char*, std::pair<int, int>>> pictures = {})
    {
        char pattern[] = "/tmp/zan-fuzz-XXXXXX";
        if (!mkdtemp(pattern)) std::abort();
        folder = pattern;
        const std::string input = MemoryFilePath(nullptr, 0);
        for (const char* link : links) {
            const std::filesystem::path path = folder / link;
            std::filesystem::create_directories(path.parent_path());
            std::filesystem::create_symlink(input, path);
        }
        for (const auto& [name, size] : pictures) {
            const std::filesystem::path path = folder / "data_demo/bitmaps" / (std::string(name) + ".tga");
            std::filesystem::create_directories(path.parent_path());
            TgaImage image(size.first, size.second, TgaPixel { 200, 80, 40 });
            // A keyed frame round the picture, so keyed drawing has both kinds of pixel.
            for (int x = 0; x < image.width; ++x) image.At(x, 0) = image.At(x, image.height - 1) = TgaPixel { 0, 0, 0 };
            WriteTga(path.string(), image);
        }
    }

    ~FuzzGameFolder()
    {
        if (folder.empty()) return;
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    FuzzGameFolder(FuzzGameFolder&& other) noexcept : folder(std::exchange(other.folder, {})) {}
    FuzzGameFolder(const FuzzGameFolder&) = delete;
    FuzzGameFolder& operator=(const FuzzGameFolder&) = delete;

    const std::filesystem::path& Path() const { return folder; }

    // A file of the folder with fixed contents (a font script the banner needs, ...).
    void Write(const char* name, const std::string& text) const
    {
        const std::filesystem::path path = folder / name;
        std::filesystem::create_directories(path.parent_path());
        std::FILE* file = std::fopen(path.c_str(), "wb");
        if (!file) std::abort();
        std::fwrite(text.data(), 1, text.size(), file);
        std::fclose(file);
    }

private:
    std::filesystem::path folder;
};

// The game reads its data from the current folder; the fuzzer names its own files relative to
// the folder it started in, so each run goes into the game folder and back. The input is
// written to the in-memory file first.
class InFuzzGameFolder {
public:
    InFuzzGameFolder(const FuzzGameFolder& folder, const uint8_t* data, size_t size)
        : previous(std::filesystem::current_path())
    {
        MemoryFilePath(data, size);
        std::filesystem::current_path(folder.Path());
    }
    ~InFuzzGameFolder() { std::filesystem::current_path(previous); }
    InFuzzGameFolder(const InFuzzGameFolder&) = delete;
    InFuzzGameFolder& operator=(const InFuzzGameFolder&) = delete;

private:
    std::filesystem::path previous;
};
