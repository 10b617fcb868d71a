// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// An 8-bit RGB picture, rows top to bottom, three bytes a pixel.
struct RgbPicture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgb;

    bool operator==(const RgbPicture&) const = default;
};

// Writes `picture` as a PNG (8-bit RGB, not interlaced) through zlib, under a temporary name
// first so that a reader never sees half a file. Throws std::runtime_error when it cannot.
void WritePng(const std::filesystem::path& file, const RgbPicture& picture);

// Reads an 8-bit RGB or RGBA PNG that is not interlaced (alpha is dropped). Answers nothing
// when the file is missing; `error` then or for a file it cannot read says why.
std::optional<RgbPicture> ReadPng(const std::filesystem::path& file, std::string& error);
