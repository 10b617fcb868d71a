/*
 * Starts the engine in a fixed order and stops it again: settings come first because the window,
 * the display and the music read them. A step that fails throws, leaving what already runs for
 * ShutDown to release. ShutDown leaves the main window open.
 */
#include "shell/startup.h"

#include <cstdlib>
#include <ctime>
#include <sys/stat.h>

#include "audio/music_player.h"
#include "audio/sound.h"
#include "graphics/display.h"
#include "shell/exception.h"
#include "shell/fps_counter.h"
#include "shell/game_timer.h"
#include "shell/main_window.h"
#include "shell/settings.h"

namespace {

constexpr const char* DataFolder = "data_demo";

void RequireDataFolder()
{
    struct stat info {};
    // The path is relative, so this depends on the current directory. stat follows symbolic links,
    // so a link to a folder passes too.
    if (stat(DataFolder, &info) == 0 && S_ISDIR(info.st_mode)) return;
    throw Exception("Cannot find the game data: there is no folder \"%s\" in the game folder.",
                    DataFolder);
}

} // namespace

void StartUp()
{
    LoadRegistrySettings();
    LoadConfigFile();
    showFps = settings.showfps != 0;
    RequireDataFolder();

    gameTimer.Init(GameTimer::TicksPerSecond);
    Window* window = CreateMainWindow(Display::Width, Display::Height, settings.fullscreen != 0);
    if (!window) throw Exception("Cannot Create App Window");
    display.Init(*window);
    display.highQuality = settings.highQualityEnabled != 0;
    // Without a sound device the game runs silent, and without sound there is no music.
    StartSound();
    if (settings.musicEnabled != 0) CreateMusicPlayer();

    gameTimer.Reset();
    std::srand(static_cast<unsigned>(std::time(nullptr)));
}

void ShutDown()
{
    display.Release();
    DestroyMusicPlayer();
    StopSound();
}
