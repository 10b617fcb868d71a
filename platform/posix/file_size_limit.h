// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <csignal>

// A write past the user's file-size limit ("ulimit -f") fails like a write to a full disk
// instead of ending the program with SIGXFSZ: the save says it failed and the program goes on.
// Each program calls this first thing.
inline void FailWritesPastTheFileSizeLimit()
{
    std::signal(SIGXFSZ, SIG_IGN);
}
