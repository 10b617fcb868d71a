// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Feeds arbitrary text to the animation file reader through a sprite, as scene files and
// minigames load them, and plays every mode it defines for a while.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "scene/bmp_sprite.h"
#include "base/exception.h"
#include "tools/lib/tga_writer.h"

namespace {

constexpr int TicksPerMode = 64;

// A game folder of its own, with small pictures "f" and "f0" to "f3" that animation files
// may name.
std::filesystem::path MakeGameFolder()
{
    char pattern[] = "/tmp/anm-fuzz-XXXXXX";
    if (!mkdtemp(pattern)) std::abort();
    std::filesystem::path folder = pattern;
    std::filesystem::create_directories(folder / "data_demo/bitmaps");
    for (const char* name : { "f", "f0", "f1", "f2", "f3" }) {
        WriteTga((folder / "data_demo/bitmaps" / (std::string(name) + ".tga")).string(),
                 TgaImage(2, 2, TgaPixel { 255, 0, 0 }));
    }
    return folder;
}

// The game reads its data from the current folder; the fuzzer's own files may be named
// relative to the folder it started in, so each run goes into the game folder and back.
class InGameFolder {
public:
    explicit InGameFolder(const std::filesystem::path& folder) : previous(std::filesystem::current_path())
    {
        std::filesystem::current_path(folder);
    }
    ~InGameFolder() { std::filesystem::current_path(previous); }

private:
    std::filesystem::path previous;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::filesystem::path folder = MakeGameFolder();
    InGameFolder inGameFolder(folder);
    {
        std::FILE* file = std::fopen("data_demo/bitmaps/fuzz.anm", "wb");
        if (!file) std::abort();
        if (size > 0) std::fwrite(data, 1, size, file);
        std::fclose(file);
    }
    BmpSprite sprite;
    try {
        sprite.Init("fuzz", "fuzz", 0, 0, 1);
        // Again: the modes stay and are rewritten, the frames are loaded anew.
        sprite.LoadAnim("fuzz");
        for (int mode = 0; mode < sprite.Anim().ModeCount(); ++mode) {
            sprite.SetMode(sprite.Anim().Mode(mode).name);
            for (int tick = 0; tick < TicksPerMode; ++tick) {
                sprite.Update();
                int frame = sprite.CurrentFrame();
                if (frame >= sprite.Anim().FrameCount()) std::abort();
            }
        }
    } catch (const Exception&) {
    }
    return 0;
}
