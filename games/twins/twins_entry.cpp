#include "games/twins/twins_entry.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "base/exception.h"
#include "games/twins/twins_level.h"
#include "games/twins/twins_screen.h"

namespace {

using Kind = ResourceKind;

const MinigameResource resources[] = {
    { Kind::Picture, "twins\\bkg" },
    { Kind::SoundEntry, "twins\\card" },
    { Kind::SoundEntry, "good" },
    { Kind::SoundEntry, "wrong" },
    { Kind::MusicEntry, "twins" },
    { Kind::TextScript, "bitmaps\\twins\\level01" },
};

// The size a TGA file's header gives; false when the file is missing or too short.
bool PictureSize(const std::string& name, int& width, int& height)
{
    std::ifstream file(ResolveResource(ResourceKind::Picture, name), std::ios::binary);
    uint8_t header[18] = {};
    if (!file.read(reinterpret_cast<char*>(header), sizeof header)) return false;
    width = header[12] | header[13] << 8;
    height = header[14] | header[15] << 8;
    return true;
}

// Every level through the game's own reader, each taking over what the one before left; the
// faces and lid pictures must exist, and every picture's face must lie inside its sheet.
void CheckLevels()
{
    twins::TwinsLevel layout;
    for (int level = 1; twins::TwinsLevelExists(level); ++level) {
        layout = twins::LoadTwinsLevel(level, layout);
        int width = 0, height = 0;
        const std::string faces = "twins\\" + layout.cards;
        if (!PictureSize(faces, width, height)) throw Exception("level %d: the faces picture '%s' is missing", level, faces.c_str());
        const std::string lid = "twins\\" + layout.lid;
        int lidWidth = 0, lidHeight = 0;
        if (!PictureSize(lid, lidWidth, lidHeight)) throw Exception("level %d: the lid picture '%s' is missing", level, lid.c_str());
        for (int picture = 0; picture < twins::Pictures; ++picture) {
            const twins::FacePosition& face = layout.faces[picture];
            if (face.x < 0 || face.y < 0 || face.x + layout.cardWidth > width || face.y + layout.cardHeight > height) {
                throw Exception("level %d: the face of picture %d lies outside '%s'", level, picture, faces.c_str());
            }
        }
    }
}

} // namespace

const MinigameEntry twinsEntry {
    .key = '8',
    .name = "twins",
    .infoDialog = "twins-gameinfo",
    .asksDifficulty = false,
    .drawEveryFrame = true,
    .music = "birds",
    .create = CreateTwinsScreen,
    .mapPiece = TwinsScreen::MapPiece,
    .resources = resources,
    .handlers = {},
    .checkLevels = CheckLevels,
};
