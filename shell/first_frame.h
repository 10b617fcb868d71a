// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Called by a screen's Begin when the screen's picture is whole once it is loaded: its frame
// loop then draws it at once instead of after the first tick (a logo that opens the game comes
// up with the window). Other screens are first drawn after their first tick.
void DrawFirstFrameBeforeTick();
