// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <filesystem>

// The game folder of this build (the programs and the built data_demo). Its path is compiled
// into one source only, so the other test sources stay free of the checkout's path and a
// compiler cache serves them in any checkout.
std::filesystem::path BuiltGameDir();
