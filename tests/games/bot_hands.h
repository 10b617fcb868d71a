// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <vector>

#include "base/ascii_name.h"
#include "platform/window.h"
#include "scene/active_area.h"
#include "scene/active_screen.h"
#include "shell/input.h"

// The mouse and keys of a game bot, and what it keeps between frames. A bot looks at the game's
// screen once a frame and queues its input here; the input reaches the game as the window's
// events of the next frame. The unit tests put the hands on the headless window, the whole
// playthrough on the real desktop window.
class BotHands {
public:
    virtual ~BotHands() = default;

    virtual void QueueMouseMove(int x, int y) = 0;
    virtual void QueueButton(WindowEvent::Button button, bool down, int x, int y) = 0;
    virtual void QueueKey(int key, bool down) = 0;

    // How many ticks later than the next one a press aimed at (x, y) now will land: 0 for the
    // bots' own hands. A bot that aims at something moving aims this far ahead.
    virtual int LeadTicks(int /*x*/, int /*y*/) const { return 0; }

    // A click goes down in one frame and up in the next (see ReleaseButton).
    void Click(int x, int y)
    {
        QueueMouseMove(x, y);
        QueueButton(WindowEvent::Button::Left, true, x, y);
        buttonDown = true;
    }

    // Lets a button go that went down in the frame before; true when it did.
    bool ReleaseButton()
    {
        if (!buttonDown) return false;
        QueueButton(WindowEvent::Button::Left, false, mouseState.x, mouseState.y);
        buttonDown = false;
        return true;
    }

    // The middle of the first area of `scene` whose handler and parameter are these.
    static bool AreaCentre(const ActiveScreen& scene, const char* proc, const std::string& param, int& x, int& y)
    {
        for (int i = 0; i < scene.ObjectCount(); ++i) {
            const auto* area = dynamic_cast<const ActiveArea*>(scene.Object(i));
            if (!area || !SameNameIgnoringCase(area->ProcName(), proc) || area->Param() != param) continue;
            x = area->CentreX();
            y = area->CentreY();
            return true;
        }
        return false;
    }

    bool buttonDown = false;
    // Ticks the clock has moved since the bot began.
    long long ticks = 0;
    // What a stuck bot was doing, for the failure message.
    std::string stuckNote;
    // The dialogs shown so far, by scene name.
    std::vector<std::string> dialogs;
};
