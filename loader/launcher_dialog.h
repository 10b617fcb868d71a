#pragma once

#include "loader/launcher_flow.h"

// The start-options dialog "Lortask", shown modally. True when the user pressed "START!"
// (or Return), with the boxes' states in `options`; false on Esc or the close box.
bool ShowLaunchDialog(LaunchOptions& options);
