// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <memory>
#include <string_view>

#include "scene/scene_object.h"

// Scene files name an object's class as text; the registry turns the name into an object.
using SceneFactory = std::unique_ptr<SceneObject> (*)();

// Longest class name the registry keeps; a longer one is cut.
constexpr size_t MaxSceneClassNameLength = 19;

// Appends a class; the registry lives for the whole run.
void RegisterSceneClass(int typeCode, std::string_view className, SceneFactory factory);
// A new object of the first registered class of that name (letter case does not matter), or
// null for a name nobody registered.
std::unique_ptr<SceneObject> CreateSceneObject(std::string_view className);
// Forgets every class.
void ClearSceneClasses();
int SceneClassCount();

// The classes of the game, in their order: "ActiveArea" (1), "AviSprite" (3), "BmpSprite" (2).
// Start-up calls it once; calling it again starts the registry afresh.
void RegisterGameSceneClasses();
