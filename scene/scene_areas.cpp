// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scene/scene_areas.h"

#include <cstdio>

#include "base/ascii_name.h"
#include "base/exception.h"
#include "scene/scene_file.h"

// Collects the ActiveArea records of a scene file, in file order, and skips the contents of its
// sprites. ReadSceneLines feeds the lines one by one to a callback, whose only state is the area
// now open, or null between records. An unopenable file throws.
std::vector<std::unique_ptr<ActiveArea>> ReadSceneAreas(const std::string& path)
{
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
    if (!file) throw Exception("Cannot open active screen: %s", path.c_str());
    std::vector<std::unique_ptr<ActiveArea>> areas;
    ActiveArea* current = nullptr;
    ReadSceneLines(file.get(), [&](const SceneLine& line) {
        switch (line.kind) {
        case SceneLine::RecordStart:
            // Another class opens a record of its own; an unknown one leaves the last one open.
            if (SameNameIgnoringCase(line.value, "ActiveArea")) {
                // The pointer stays good as the vector grows, because only the owning pointers
                // move, not the areas.
                current = areas.emplace_back(std::make_unique<ActiveArea>()).get();
            } else if (SameNameIgnoringCase(line.value, "BmpSprite") || SameNameIgnoringCase(line.value, "AviSprite")) {
                current = nullptr;
            }
            return;
        case SceneLine::RecordEnd:
            current = nullptr;
            return;
        case SceneLine::Other:
            // ReadLine gets only what ReadCommonLine turns down; lines outside an area record are
            // dropped.
            if (current && !current->ReadCommonLine(line.value)) current->ReadLine(line.value);
            return;
        default:
            return;
        }
    });
    return areas;
}
