// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <gtest/gtest.h>

#include "platform/headless/headless_platform.h"

// A started engine on the headless platform: a window, the display, the timer, clean input.
// The window's script runs once per frame; tests move the clock and queue input there.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    HeadlessWindow& TestWindow() { return *platform.window; }
    ManualClock& Clock() { return platform.clock; }

    HeadlessPlatform platform;
};

// A screen whose every step is a function the test fills in, and which counts its calls.
#include <functional>

#include "shell/screen.h"

struct ScriptedScreen : Screen {
    struct Counts {
        int begins = 0, finishes = 0, restores = 0, ticks = 0, draws = 0, destroyed = 0;
    };

    explicit ScriptedScreen(Counts& counts) : counts(counts) {}
    ~ScriptedScreen() override { ++counts.destroyed; }

    void Begin() override { ++counts.begins; if (onBegin) onBegin(*this); }
    void Finish() override { ++counts.finishes; if (onFinish) onFinish(*this); }
    void Restore() override { ++counts.restores; }
    void Tick() override { ++counts.ticks; if (onTick) onTick(*this); }
    void Draw() override { ++counts.draws; if (onDraw) onDraw(*this); }

    Counts& counts;
    std::function<void(ScriptedScreen&)> onBegin, onFinish, onTick, onDraw;
};
