// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Keeps the memory of pictures the game lets go for the next ones it loads. A full-screen
// picture is 600 kB: by default the C library hands blocks of that size back to the system
// when they are freed, and every dialog, level or scene that follows pays again to have fresh
// pages cleared for it. Blocks of up to a few megabytes now come from the game's own heap,
// which keeps up to a few megabytes free for reuse. Does nothing on a C library without the
// settings.
void KeepPictureMemoryForReuse();
