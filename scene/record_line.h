// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Helpers for the "key: value" lines of scene files. Keys are matched at the start of the
// line, letter case and the one blank after the colon included.

// True when `line` starts with `key`; `value` is then the rest of the line.
bool TakeKey(std::string_view line, std::string_view key, std::string_view& value);

// At most `capacity` characters of `value`: values come from files, where a line may be
// thousands of characters long, and every field has its own limit.
std::string BoundedCopy(std::string_view value, size_t capacity);

// The integer that sscanf's "%d" reads at the start of `text` (leading blanks skipped),
// clamped to the int range. Moves `text` past it; false, `text` unchanged, when there is none.
bool ScanInt(std::string_view& text, int& value);

// Two integers as "%d,%d" reads them ("12,34", "12, 34"). Sets what it read: `first` alone
// when the comma or the second number is missing. True only when both were read.
bool ScanIntPair(std::string_view text, int& first, int& second);
