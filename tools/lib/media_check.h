// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Checks of the sound formats the game plays, for the data checker and the tests. Each
// answers "" when the data is fine, else what is wrong, in words.

// A sound effect: RIFF/WAVE with a "fmt " chunk before "data", uncompressed PCM of 16 bits,
// one or two channels, every chunk inside the entry.
std::string CheckWave(const uint8_t* data, size_t size);

// A music track as the player streams it: MPEG-1 layer III frames from the first byte to the
// last, 44100 Hz, two channels, one bit rate throughout, and no ID3 or encoder tag.
std::string CheckMp3(const uint8_t* data, size_t size);
