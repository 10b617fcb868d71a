// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scene/scene_class.h"

#include <string>
#include <vector>

#include "base/ascii_name.h"
#include "scene/active_area.h"
#include "scene/avi_sprite.h"
#include "scene/bmp_sprite.h"
#include "scene/record_line.h"

namespace {

// Keeps one shared list that ties class names to factory functions. Registering appends an entry;
// creating walks the list from the front and calls the first factory whose name matches, so
// nothing can be created until classes are registered.
struct SceneClass {
    int typeCode;
    std::string name;
    SceneFactory factory;
};

std::vector<SceneClass>& Registry()
{
    // Built on the first call, so even code that runs during static initialisation finds a
    // constructed list.
    static std::vector<SceneClass> classes;
    return classes;
}

template <typename T>
std::unique_ptr<SceneObject> Make()
{
    return std::make_unique<T>();
}

} // namespace

void RegisterSceneClass(int typeCode, std::string_view className, SceneFactory factory)
{
    // A name registered twice is stored twice, and the earlier entry keeps answering lookups.
    Registry().push_back(SceneClass { typeCode, BoundedCopy(className, MaxSceneClassNameLength), factory });
}

std::unique_ptr<SceneObject> CreateSceneObject(std::string_view className)
{
    for (const SceneClass& entry : Registry()) {
        if (SameNameIgnoringCase(entry.name, className)) return entry.factory();
    }
    return nullptr;
}

void ClearSceneClasses()
{
    Registry().clear();
}

int SceneClassCount()
{
    return static_cast<int>(Registry().size());
}

void RegisterGameSceneClasses()
{
    // Without this a second call would append the same classes again and raise the count.
    ClearSceneClasses();
    RegisterSceneClass(SceneTypeActiveArea, "ActiveArea", Make<ActiveArea>);
    RegisterSceneClass(SceneTypeAviSprite, "AviSprite", Make<AviSprite>);
    RegisterSceneClass(SceneTypeBmpSprite, "BmpSprite", Make<BmpSprite>);
}
