// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <FL/Fl_RGB_Image.H>
#include <memory>
#include <vector>

// The launcher's window icons: the game's own icon at every size it was rendered at, the
// same artwork as the game's window and the desktop icons.
std::vector<std::unique_ptr<Fl_RGB_Image>> MakeWindowIcons();
