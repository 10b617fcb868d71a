#include "games/pipe/pipe_entry.h"

#include "games/pipe/pipe_game.h"
#include "games/pipe/pipe_level.h"
#include "games/pipe/pipe_screen.h"

namespace {

using Kind = ResourceKind;

const MinigameResource resources[] = {
    { Kind::ActiveScreen, "pipe-03" },
    { Kind::ActiveScreen, "pipe-05" },
    { Kind::ActiveScreen, "pipe-08" },
    { Kind::Picture, "Pipe\\joint" },
    { Kind::Picture, "Pipe\\piston" },
    { Kind::Picture, "Pipe\\border-left" },
    { Kind::Picture, "Pipe\\border-right" },
    { Kind::Picture, "Pipe\\patch%02d", plumber::MaxHoleKinds },
    { Kind::Picture, "Pipe\\hole%02d", plumber::MaxHoleKinds },
    { Kind::Picture, "Pipe\\water\\water%03d", PipeScreen::WaterFrames },
    { Kind::Animation, "boom" },
    { Kind::SoundEntry, "Pipe\\patch-good" },
    { Kind::SoundEntry, "Pipe\\patch-wrong" },
    { Kind::SoundEntry, "pipe\\pick" },
    { Kind::SoundEntry, "Pipe\\water" },
    { Kind::MusicEntry, "pipe" },
    { Kind::TextScript, "bitmaps\\pipe\\level%02d", 4, 1 },
};

const char* const handlers[] = { "PipeProc" };

// Every level from the first on, through the game's own reader.
void CheckLevels()
{
    for (int level = 1; plumber::PipeLevelExists(level); ++level) plumber::LoadPipeLevel(level);
}

} // namespace

const MinigameEntry pipeEntry {
    .key = 'D',
    .name = "pipe",
    .infoDialog = "pipe-gameinfo",
    .asksDifficulty = true,
    .drawEveryFrame = false,
    .music = "birds",
    .create = CreatePipeScreen,
    .mapPiece = PipeScreen::MapPiece,
    .resources = resources,
    .handlers = handlers,
    .checkLevels = CheckLevels,
};
