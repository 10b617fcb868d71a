// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "games/xylophone/xylophone_entry.h"

#include <array>
#include <iterator>

#include "base/ascii_name.h"
#include "base/exception.h"
#include "games/kit/level_flow.h"
#include "games/xylophone/melody.h"
#include "games/xylophone/xylophone_screen.h"
#include "scene/active_area.h"
#include "scene/active_screen.h"
#include "scene/scene_class.h"

namespace {

using Kind = ResourceKind;

// The scene and its pictures, then the bars' sounds of the screen's table.
constexpr MinigameResource SceneResources[] = {
    { Kind::ActiveScreen, "Xylophone" },
    { Kind::Picture, "Xylophone\\bkg" },
    { Kind::Picture, "Xylophone\\stick" },
    { Kind::Picture, "Xylophone\\hand" },
};

// Joins the two lists at compile time: the four scene resources take places 0 to 3 and the eight
// note sounds 4 to 11. A sound name too many would write past the array, which a constant
// expression turns into a compile error.
constexpr auto resources = [] {
    std::array<MinigameResource, std::size(SceneResources) + xylophone::NoteCount> list {};
    size_t at = 0;
    for (const MinigameResource& resource : SceneResources) list[at++] = resource;
    for (const char* note : NoteSoundNames) list[at++] = { Kind::SoundEntry, note };
    return list;
}();

// The same names that XylophoneScreen::BeginGame registers; a handler added there belongs here
// too.
const char* const handlers[] = { "CymbalAreaProc", "MusicProc" };

// Takes the place of the real handlers during the check, where there is no screen to act on. Like
// them, it returns true.
bool Ignore(SceneObject*, int, const char*) { return true; }

} // namespace

namespace xylophone {

void CheckScene()
{
    // The check may run before anything has registered the scene classes; the count keeps them
    // from being registered twice.
    if (SceneClassCount() == 0) RegisterGameSceneClasses();
    ActiveScreen scene;
    for (const char* handler : handlers) scene.RegisterProc(handler, Ignore);
    // Read as the game reads it.
    scene.Read("Xylophone");
    for (int note = 0; note < NoteCount; ++note) {
        // The lookup XylophoneScreen::HandArea makes during play. There a missing bar only hides
        // the hand, so this is where the mistake is reported.
        if (!scene.FindObjectAs<ActiveArea>(NoteName(note))) {
            throw Exception("Xylophone: the scene has no bar area '%s'", NoteName(note));
        }
    }
    for (int i = 0; i < scene.ObjectCount(); ++i) {
        const SceneObject& object = *scene.Object(i);
        // Only song cards name a melody. The free play card uses the same handler, but its
        // parameter stops the melody and names no file.
        if (!SameNameIgnoringCase(object.ProcName(), "MusicProc") || SameNameIgnoringCase(object.Param(), FreePlayCard)) continue;
        // The entries are dropped; the call matters for the exception it throws on a missing or
        // bad melody.
        LoadMelody(object.Param());
    }
}

} // namespace xylophone

// Designated initializers must follow the order in which MinigameEntry declares its members, so a
// new one cannot simply go at the end.
const MinigameEntry xylophoneEntry {
    .key = 'A',
    .name = "xylophone",
    .infoDialog = "xylophone-gameinfo",
    .asksDifficulty = false,
    .drawEveryFrame = true,
    .music = "birds",
    .create = CreateXylophoneScreen,
    .mapPiece = LevelFlow::NoMapPiece,
    .resources = resources,
    .handlers = handlers,
    .checkLevels = xylophone::CheckScene,
};
