// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The whole run of the game on the current platform: start-up, the screens, shut-down.
// Returns the process exit status: 0 after a normal end or a quit request, 1 after an error,
// which is shown in the "Error" box.
int RunProgram();
