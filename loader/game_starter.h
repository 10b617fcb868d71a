// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The game program, started from the current directory like the launcher itself is.
constexpr const char* GameProgram = "./main";

// Starts `program` with no arguments and the launcher's environment, passing on only standard
// input, output and error. Does not wait for it and leaves no zombie behind. A program that
// cannot be started is silently not started.
void StartGame(const char* program = GameProgram);
