#include "games/xylophone/xylophone_entry.h"

#include <cstdio>
#include <string>

#include "base/ascii_name.h"
#include "base/exception.h"
#include "games/xylophone/melody.h"
#include "games/xylophone/xylophone_screen.h"
#include "resources/resource_path.h"
#include "scene/active_area.h"
#include "scene/active_screen.h"
#include "scene/scene_class.h"

namespace {

using Kind = ResourceKind;

const MinigameResource resources[] = {
    { Kind::ActiveScreen, "Xylophone" },
    { Kind::Picture, "Xylophone\\bkg" },
    { Kind::Picture, "Xylophone\\stick" },
    { Kind::Picture, "Xylophone\\hand" },
    { Kind::SoundEntry, "Xylophone\\do" },
    { Kind::SoundEntry, "Xylophone\\re" },
    { Kind::SoundEntry, "Xylophone\\mi" },
    { Kind::SoundEntry, "Xylophone\\fa" },
    { Kind::SoundEntry, "Xylophone\\sol" },
    { Kind::SoundEntry, "Xylophone\\la" },
    { Kind::SoundEntry, "Xylophone\\si" },
    { Kind::SoundEntry, "Xylophone\\do2" },
};

const char* const handlers[] = { "CymbalAreaProc", "MusicProc" };

bool Ignore(SceneObject*, int, const char*) { return true; }

} // namespace

namespace xylophone {

void CheckScene()
{
    if (SceneClassCount() == 0) RegisterGameSceneClasses();
    ActiveScreen scene;
    for (const char* handler : handlers) scene.RegisterProc(handler, Ignore);
    // Read as the game reads it, without the loading sign and timer of a running game.
    const std::string path = ResolveResource(ResourceKind::ActiveScreen, "Xylophone");
    std::FILE* file = std::fopen(path.c_str(), "r");
    if (!file) throw Exception("Cannot open active screen: %s", path.c_str());
    try {
        scene.ReadScene(file);
    } catch (...) {
        std::fclose(file);
        throw;
    }
    std::fclose(file);
    for (int note = 0; note < NoteCount; ++note) {
        if (!scene.FindObjectAs<ActiveArea>(NoteName(note))) {
            throw Exception("Xylophone: the scene has no bar area '%s'", NoteName(note));
        }
    }
    for (int i = 0; i < scene.ObjectCount(); ++i) {
        const SceneObject& object = *scene.Object(i);
        if (!SameNameIgnoringCase(object.ProcName(), "MusicProc") || SameNameIgnoringCase(object.Param(), "NONE")) continue;
        LoadMelody(object.Param());
    }
}

} // namespace xylophone

const MinigameEntry xylophoneEntry {
    .key = 'A',
    .name = "xylophone",
    .infoDialog = "xylophone-gameinfo",
    .asksDifficulty = false,
    .drawEveryFrame = true,
    .music = "birds",
    .create = CreateXylophoneScreen,
    .mapPiece = -1,
    .resources = resources,
    .handlers = handlers,
    .checkLevels = xylophone::CheckScene,
};
