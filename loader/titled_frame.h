// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <FL/Fl_Group.H>

// The frame of a group of the dialog with the group's label set into its top edge; the group
// draws its children after it.
void DrawTitledFrame(const Fl_Group& group);
