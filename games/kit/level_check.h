// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

// For the entries' level checks: a picture that a level file names must be in the data folder,
// or the data check names the level and the picture. Answers the picture's file; throws
// "level <n> asks for the picture '<name>', which is missing".
std::string RequireLevelPicture(const std::string& name, int level);
