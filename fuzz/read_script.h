// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdint>

#include "base/exception.h"
#include "fuzz/memory_file.h"
#include "resources/parser.h"

// Hands the fuzzer's bytes to `read` as an open script. False when the reader refused them with
// the game's own error, which is what a broken file must get; anything else is a finding.
template <class Read>
bool ReadScript(const uint8_t* data, size_t size, Read read)
{
    try {
        Parser parser;
        if (!parser.Open(MemoryFilePath(data, size))) __builtin_trap();
        read(parser);
        return true;
    } catch (const Exception&) {
        return false;
    }
}
