// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// One full-screen mode of the game: a logo, a movie, the hub, a dialog, a minigame.
// The frame loop runs it: Begin once, then Tick at 30 a second and Draw every frame, then
// Finish. A screen ends itself by clearing `running` and setting `result`.
class Screen {
public:
    virtual ~Screen() = default;

    // Loads what the screen needs.
    virtual void Begin() {}
    // Frees what Begin loaded; runs exactly once, also when Begin or a tick threw.
    virtual void Finish() {}
    // Makes again what the screen holds outside the bitmap cache after the display lost it.
    virtual void Restore() {}
    // One fixed step of logic.
    virtual void Tick() {}
    // One whole frame into the display's draw target.
    virtual void Draw() {}

    int running = 1;
    int result = 0;
};
