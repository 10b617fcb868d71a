// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// scenearea: where to click in a scene file. Prints the centre of the first area whose
// parameter (or name) is the one asked for, read with the game's own scene reader and areas:
//
//   scenearea data_demo/ascreen/a_start.as a_home   ->   284 318

#include <cstdio>
#include <string>

#include "base/exception.h"
#include "scene/scene_areas.h"

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: scenearea SCENE.as PARAM-OR-NAME\n");
        return 2;
    }
    const std::string wanted = argv[2];
    try {
        for (const std::unique_ptr<ActiveArea>& area : ReadSceneAreas(argv[1])) {
            if (area->PointCount() == 0 || (area->Param() != wanted && area->Name() != wanted)) continue;
            std::printf("%d %d\n", area->CentreX(), area->CentreY());
            return 0;
        }
    } catch (const Exception& error) {
        std::fprintf(stderr, "scenearea: %s\n", error.Text());
        return 1;
    }
    std::fprintf(stderr, "no area %s in %s\n", argv[2], argv[1]);
    return 1;
}
