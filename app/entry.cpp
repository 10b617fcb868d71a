// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/desktop.h"
#include "platform/posix/file_size_limit.h"
#include "app/program.h"

// Runs the whole program with one platform object, set as current before it starts and unset
// before the object is destroyed.
int main()
{
    FailWritesPastTheFileSizeLimit();
    std::unique_ptr<Platform> platform = CreateDesktopPlatform();
    SetCurrentPlatform(platform.get());
    int status = RunProgram();
    SetCurrentPlatform(nullptr);
    return status;
}
