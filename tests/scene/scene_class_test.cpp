// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "scene/active_area.h"
#include "scene/scene_class.h"

namespace {

// Checks the registry that creates scene objects from class names: lookup ignores case but wants
// the whole name, and an unknown name gives null. Marker, with a type of its own, shows which
// registration answered. The registry is shared state, so the test begins by registering the
// game's classes, which also discards earlier additions.
class Marker : public SceneObject {
public:
    int GetType() const override { return 42; }
};

TEST(SceneClassTest, ClassNamesMatchWithoutRegardToCaseAndTheFirstRegistrationWins)
{
    RegisterGameSceneClasses();
    struct Case {
        const char* name;
        int type; // -1: no object
    };
    for (Case c : { Case { "ActiveArea", SceneTypeActiveArea }, Case { "activearea", SceneTypeActiveArea },
                    Case { "BMPSPRITE", SceneTypeBmpSprite }, Case { "avisprite", SceneTypeAviSprite }, Case { "ActiveArea ", -1 }, Case { "Active", -1 },
                    Case { "", -1 }, Case { "Hologram", -1 } }) {
        std::unique_ptr<SceneObject> object = CreateSceneObject(c.name);
        EXPECT_EQ(object ? object->GetType() : -1, c.type) << "'" << c.name << "'";
    }
    std::unique_ptr<SceneObject> area = CreateSceneObject("ActiveArea");
    EXPECT_EQ(area->Name(), "no name");
    EXPECT_EQ(area->bForceUpdate, 0);
    EXPECT_EQ(area->Proc(), nullptr);

    // Differs from the built-in name only in case, so it counts as the same name and the earlier
    // entry keeps answering.
    RegisterSceneClass(42, "activeAREA", [] { return std::unique_ptr<SceneObject>(new Marker); });
    EXPECT_EQ(CreateSceneObject("ACTIVEAREA")->GetType(), SceneTypeActiveArea);
    // The name has 24 characters; the lookup below uses its first 19.
    RegisterSceneClass(42, "AVeryLongClassNameIndeed", [] { return std::unique_ptr<SceneObject>(new Marker); });
    EXPECT_EQ(CreateSceneObject("AVeryLongClassNameI")->GetType(), 42) << "names are kept to 19 characters";

    RegisterGameSceneClasses();
    EXPECT_EQ(SceneClassCount(), 3) << "registering again starts afresh";
}

} // namespace
