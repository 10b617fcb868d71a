// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <vector>

#include "loader/launcher_flow.h"
#include "resources/languages.h"

// The start-options dialog "Lortask", shown modally. True when the user pressed "START!"
// (or Return), with the boxes' states in `options`; false on Esc or the close box. When the
// data offers languages, a list below the options chooses one ("Automatic": the desktop's),
// and the dialog's own words follow the choice at once.
bool ShowLaunchDialog(LaunchOptions& options, const std::vector<Language>& languages);
