// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Feeds arbitrary bytes to the per-user settings store as its file: it reads every value, then
// writes two of them. What it wrote must read back, the value it left alone must read as
// before, and the lines it did not write must stay as they were.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "shell/settings_store.h"

namespace {

std::filesystem::path MakeFolder()
{
    // A folder in memory where there is one: the store syncs every file it writes.
    const char* base = std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : "/tmp";
    std::string pattern = std::string(base) + "/zan-settings-fuzz-XXXXXX";
    if (!mkdtemp(pattern.data())) std::abort();
    return pattern;
}

std::string ReadAll(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// The lines of a text, each without its "\n", but for those naming one of the written values.
std::string OtherLines(const std::string& text)
{
    std::string kept;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        const std::string name = line.substr(0, line.find('='));
        std::string lower;
        for (char c : name) {
            if (c != ' ' && c != '\t' && c != '\r') lower += static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
        }
        if (line.find('=') != std::string::npos && (lower == "musicenabled" || lower == "mappieces")) continue;
        kept += line + "\n";
    }
    return kept;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::filesystem::path folder = MakeFolder();
    const std::filesystem::path file = folder / "settings.ini";
    {
        std::FILE* out = std::fopen(file.c_str(), "wb");
        if (!out) std::abort();
        if (size > 0) std::fwrite(data, 1, size, out);
        std::fclose(out);
    }
    SettingsStore store(file);
    if (store.Open() != SettingsStore::OpenResult::Existing) return 0;
    store.Read(setting::MusicEnabled);
    store.Read(setting::MapPieces);
    store.Read("");
    const std::optional<uint32_t> quality = store.Read(setting::HighQualityEnabled);
    const std::string before = ReadAll(file);
    const uint32_t music = size > 0 ? data[0] : 7;
    const uint32_t pieces = 0xffffffffu - static_cast<uint32_t>(size);
    if (!store.Write({ { setting::MusicEnabled, music }, { setting::MapPieces, pieces } })) return 0;
    if (store.Read(setting::MusicEnabled) != music || store.Read(setting::MapPieces) != pieces) __builtin_trap();
    if (store.Read(setting::HighQualityEnabled) != quality) __builtin_trap();
    if (OtherLines(ReadAll(file)) != OtherLines(before)) __builtin_trap();
    return 0;
}
