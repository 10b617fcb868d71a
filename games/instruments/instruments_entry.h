// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "flow/minigame_table.h"

// The musician's instrument room: key "9".
extern const MinigameEntry instrumentsEntry;
