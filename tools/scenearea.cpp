// scenearea: where to click in a scene file. Prints the centre of the first area whose
// parameter (or name) is the one asked for, read with the game's own scene reader and areas:
//
//   scenearea data_demo/ascreen/a_start.as a_home   ->   284 318

#include <cstdio>
#include <memory>
#include <string>

#include "base/ascii_name.h"
#include "base/exception.h"
#include "scene/active_area.h"
#include "scene/scene_file.h"

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: scenearea SCENE.as PARAM-OR-NAME\n");
        return 2;
    }
    const std::string wanted = argv[2];
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(argv[1], "rb"), std::fclose);
    if (!file) {
        std::fprintf(stderr, "scenearea: cannot open %s\n", argv[1]);
        return 1;
    }
    std::unique_ptr<ActiveArea> area;
    bool found = false;
    try {
        ReadSceneLines(file.get(), [&](const SceneLine& line) {
            if (found) return;
            if (line.kind == SceneLine::RecordStart) {
                area = SameNameIgnoringCase(line.value, "ActiveArea") ? std::make_unique<ActiveArea>() : nullptr;
            } else if (line.kind == SceneLine::RecordEnd && area) {
                found = area->PointCount() > 0 && (area->Param() == wanted || area->Name() == wanted);
                if (!found) area.reset();
            } else if (line.kind == SceneLine::Other && area) {
                if (!area->ReadCommonLine(line.value)) area->ReadLine(line.value);
            }
        });
    } catch (const Exception& error) {
        std::fprintf(stderr, "scenearea: %s: %s\n", argv[1], error.Text());
        return 1;
    }
    if (!found) {
        std::fprintf(stderr, "no area %s in %s\n", argv[2], argv[1]);
        return 1;
    }
    std::printf("%d %d\n", area->CentreX(), area->CentreY());
    return 0;
}
