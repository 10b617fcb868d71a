// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/startup.h"

#include <cstdlib>
#include <ctime>
#include <iterator>
#include <sys/stat.h>
#include <vector>

#include "app/memory_reuse.h"
#include "audio/music_player.h"
#include "audio/sound.h"
#include "flow/canner_sounds.h"
#include "flow/minigame_table.h"
#include "games/minigames.h"
#include "graphics/bitmap.h"
#include "graphics/bitmap_cache.h"
#include "graphics/display.h"
#include "platform/platform.h"
#include "resources/languages.h"
#include "scene/scene_class.h"
#include "base/exception.h"
#include "shell/fps_counter.h"
#include "shell/game_cursor.h"
#include "shell/game_timer.h"
#include "shell/main_window.h"
#include "shell/play_time.h"
#include "shell/settings.h"

namespace {

constexpr const char* DataFolder = "data_demo";

void RequireDataFolder()
{
    struct stat info {};
    if (stat(DataFolder, &info) == 0 && S_ISDIR(info.st_mode)) return;
    throw Exception("Cannot find the game data: there is no folder \"%s\" in the game folder.",
                    DataFolder);
}

// The pointers and the "loading" sign stay loaded for the whole run, so that switching the
// pointer or showing the sign never reads a file.
constexpr const char* KeptBitmapNames[] = { "mouse", "mouse_go", "mouse_door", "loading" };
constexpr int LoadingIndex = 3;
Bitmap* keptBitmaps[std::size(KeptBitmapNames)] = {};

void KeepCursorBitmaps()
{
    for (size_t i = 0; i < std::size(KeptBitmapNames); ++i) keptBitmaps[i] = bitmapCache.Acquire(KeptBitmapNames[i]);
    SetLoadingBitmap(keptBitmaps[LoadingIndex]);
}

// In the reverse order of keeping; each reference goes back once and is forgotten.
void ReleaseCursorBitmaps()
{
    SetLoadingBitmap(nullptr);
    for (size_t i = std::size(KeptBitmapNames); i-- > 0;) {
        bitmapCache.Release(keptBitmaps[i]);
        keptBitmaps[i] = nullptr;
    }
    ReleaseGameCursor();
}

} // namespace

void ChooseLanguage()
{
    const std::vector<Language> languages = ReadLanguages();
    if (languages.empty()) {
        SetLanguage({});
        return;
    }
    SetLanguage(PickLanguage(languages, settings.language, DesktopLocale()), languages.front().code);
}

void StartUp()
{
    KeepPictureMemoryForReuse();
    LoadRegistrySettings();
    LoadConfigFile();
    showFps = settings.showfps != 0;
    RequireDataFolder();
    ChooseLanguage();
    RegisterGameSceneClasses();
    SetMinigameTable(RegisteredMinigames());

    gameTimer.Init(GameTimer::TicksPerSecond);
    CurrentPlatform().StartVideoLibrary();
    Window* window = CreateMainWindow(Display::Width, Display::Height, settings.fullscreen != 0, settings.childLock != 0);
    if (!window) throw Exception("Cannot Create App Window");
    display.Init(*window);
    display.highQuality = settings.highQualityEnabled != 0;
    // Without a sound device the game runs silent, and without sound there is no music.
    StartSound();
    if (settings.musicEnabled != 0) CreateMusicPlayer();
    UseSoundEffectsForCanners();
    SetGameCursor("mouse", 0, 0);

    playTime.Start(settings.playMinutes);
    gameTimer.Reset();
    std::srand(static_cast<unsigned>(std::time(nullptr)));
    KeepCursorBitmaps();
}

void ShutDown()
{
    ReleaseCursorBitmaps();
    display.Release();
    DestroyMusicPlayer();
    StopSound();
    CurrentPlatform().EndVideoLibrary();
}
