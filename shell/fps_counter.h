// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The frames-per-second counter at the top-left corner; "showfps" in config.cfg, Ctrl+F.
extern bool showFps;

// Counts a frame and draws the latest figure into the display's draw target.
void DrawFps();
void ResetFpsCounter();
