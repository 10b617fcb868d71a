// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Feeds arbitrary text to the scene file reader, then runs the scene as a screen would: one
// update with the mouse somewhere, drawing with the edit overlay on, and paths walked along
// every area.
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "graphics/display.h"
#include "base/surface.h"
#include "scene/active_area.h"
#include "scene/active_screen.h"
#include "scene/bmp_sprite.h"
#include "scene/scene_class.h"
#include "base/exception.h"
#include "shell/input.h"

namespace {

ActiveScreen* running = nullptr;

// A handler as the hub writes them: it reaches for a sprite by name.
bool LookupProc(SceneObject* object, int, const char* param)
{
    if (BmpSprite* sprite = running->FindObjectAs<BmpSprite>(param)) sprite->SetPos(object->bForceUpdate, 0);
    return true;
}

bool ClearProc(SceneObject*, int event, const char*)
{
    if (event == AreaLeave) running->Clear();
    return true;
}

std::FILE* OpenStream(const uint8_t* data, size_t size)
{
    if (size == 0) return std::fopen("/dev/null", "r");
    return fmemopen(const_cast<uint8_t*>(data), size, "r");
}

void WalkPaths(const ActiveScreen& screen)
{
    for (int i = 0; i < screen.ObjectCount(); ++i) {
        const auto* area = dynamic_cast<const ActiveArea*>(screen.Object(i));
        if (!area) continue;
        float x = 0, y = 0;
        int index = area->PointCount() > 0 ? area->PointCount() - 1 : 0;
        for (float speed : { 3.0f, -7.5f, 0.0f, 1e30f, -1e30f }) area->MoveAlongPath(x, y, index, speed);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static bool started = [] {
        RegisterGameSceneClasses();
        return true;
    }();
    (void)started;

    // The mouse position comes from the input's first bytes.
    int mouse[2] = { 0, 0 };
    if (size >= sizeof mouse) std::memcpy(mouse, data, sizeof mouse);

    std::FILE* stream = OpenStream(data, size);
    if (!stream) return 0;
    ActiveScreen screen;
    running = &screen;
    screen.RegisterProc("LookupProc", LookupProc);
    screen.RegisterProc("ClearProc", ClearProc);
    // One frame for every run: filling a new one would cost more than the reading.
    static Surface frame(Display::Width, Display::Height);
    Surface* previousTarget = display.target;
    display.target = &frame;
    try {
        screen.ReadScene(stream);
        for (int pass = 0; pass < 2; ++pass) {
            mouseState.x = pass == 0 ? mouse[0] : 10;
            mouseState.y = pass == 0 ? mouse[1] : 10;
            mouseState.leftPressed = mouseState.rightPressed = true;
            screen.Update();
        }
        WalkPaths(screen);
        ActiveScreen::editOverlay = true;
        screen.DrawBackground();
        screen.DrawObjects();
        screen.DrawEditOverlay();
    } catch (const Exception&) {
    }
    display.target = previousTarget;
    running = nullptr;
    std::fclose(stream);
    return 0;
}
