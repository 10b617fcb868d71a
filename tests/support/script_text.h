// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "base/exception.h"
#include "resources/parser.h"
#include "support/temp_dir.h"

// Hands `text` to `read` as an open script file, the way the game opens a data file, and
// returns what `read` made of it.
template <class Read>
auto ReadScriptText(const std::string& text, Read read)
{
    TempDir dir;
    Parser parser;
    if (!parser.Open(dir.Write("script.txt", text).string())) throw Exception("cannot open the test file");
    return read(parser);
}

// The text of the game's own error that `action` ends with; empty when it ends without one.
template <class Action>
std::string GameErrorOf(Action action)
{
    try {
        action();
    } catch (const Exception& error) {
        return error.Text();
    }
    return "";
}
