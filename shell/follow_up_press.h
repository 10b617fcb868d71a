// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A click that closed something (a dialog) may be the first of a double click, and a small
// child double-clicks everything: a press at about the same place within a double click's time
// after it is dropped, so that it cannot act on the screen beneath. The mouse polls
// (shell/input.cpp) apply it.
constexpr int FollowUpPressTicks = 15;
constexpr int FollowUpPressDistance = 16;
void DropFollowUpPress(int x, int y);
