// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "flow/hub_screen.h"

#include <cstdlib>

#include "audio/music_player.h"
#include "flow/dialog_screen.h"
#include "flow/logo_screen.h"
#include "flow/minigame_table.h"
#include "flow/movie_screen.h"
#include "flow/outro_screen.h"
#include "flow/scene_sound.h"
#include "graphics/bitmap.h"
#include "graphics/bitmap_cache.h"
#include "base/ascii_name.h"
#include "scene/bmp_sprite.h"
#include "shell/frame_loop.h"
#include "shell/game_cursor.h"
#include "shell/input.h"
#include "shell/play_time.h"
#include "shell/settings.h"

namespace {

// Moves the player between scenes by carrying out one stored command at a time. Tick fixes the
// order: leave keys, bed time, the pending command, the map pieces, then the scene's own update.
// Minigames, dialogs and movies run in a nested FrameLoop, so the hub's tick waits until they
// return. ChangeScene destroys the current scene, which is why the area handlers leave it to Tick
// instead of calling it from within that scene.
constexpr int FullVolume = 100;
constexpr int ThemeVolume = 90;
constexpr const char* GameScenePrefix = "a_game";
constexpr const char* ExitScene = "a_exit01";
constexpr const char* BookScene = "a_book";
constexpr const char* OutroName = "mov-outro";
// The command "!X" shows the demo picture and never reaches the minigame table.
constexpr char DemoPictureKey = 'X';
// The voice that says it is time for bed; it plays where the sounds hold it.
constexpr const char* BedTimeVoice = "speech\\bedtime";

struct Profession {
    const char* scene;
    const char* movie;
    const char* music;
};

const Profession professions[] = {
    { "a_alchemist2", "mov-alchemist", "birds" },
    { "a_astronomer2", "mov-astronomer", "_night" },
    { "a_cook2", "mov-cook", "birds" },
    { "a_engineer2", "mov-engineer", "birds" },
    { "a_fireman2", "mov-fireman", "birds" },
    { "a_gardener2", "mov-gardener", "birds" },
    { "a_magician2", "mov-magician", "birds" },
    { "a_musician2", "mov-musician", "birds" },
    { "a_painter2", "mov-painter", "birds" },
    { "a_plumber2", "mov-plumber", "birds" },
    { "a_programmer2", "mov-programmer", "birds" },
    { "a_railroader2", "mov-railroader", "birds" },
};
constexpr size_t ProfessionCount = std::size(professions);

// Areas entered and left since the scene loaded: overlapping areas each send their own.
int enterCount = 0;
int leaveCount = 0;
// Shares its indexes with professions. A row added there without another true here would start as
// false, and its movie would not play until ResetProfessionMovies runs.
bool movieUnseen[ProfessionCount] = { true, true, true, true, true, true, true, true, true, true, true, true };

// Entering A and then an overlapping B makes enterCount 2. Leaving A gives 1 leave, so the pointer
// stays; leaving B gives 2 and restores it.
void NoteLeave()
{
    ++leaveCount;
    // Overlapping areas: the pointer is plain again only once it left every area it entered.
    if (leaveCount >= enterCount) SetGameCursor("mouse", 0, 0);
}

bool AdvProc(SceneObject* object, int event, const char* param)
{
    switch (event) {
    case AreaClick:
    {
        HubScreen* hub = HostOf<HubScreen>(object);
        if (!hub) break;
        hub->ClickSound().PlayOnce();
        SetGameCursor("mouse", 0, 0);
        // An area without a param stores an empty command, which Tick passes over. A second click
        // before the command is carried out replaces the first.
        hub->SetCommand(param ? param : "");
    }
        break;
    case AreaEnter:
        ++enterCount;
        if (SameNameIgnoringCase(object->Name(), "return")) SetGameCursor("mouse_door", 15, 24);
        else SetGameCursor("mouse_go", 0, 0);
        break;
    case AreaLeave:
        NoteLeave();
        break;
    default:
        break;
    }
    return true;
}

bool SndProc(SceneObject* object, int event, const char* param)
{
    if (event != AreaEnter || !object->Owner()) return true;
    const HubScreen* hub = HostOf<HubScreen>(object);
    PlaySceneSound(*object->Owner(), param, hub ? hub->PreviousScene().c_str() : "");
    return true;
}

bool CannerProc(SceneObject* object, int event, const char* param)
{
    ActiveScreen* scene = object->Owner();
    switch (event) {
    case AreaClick:
        // Clicks are ignored while a canner is playing, so a second one cannot start on top of it.
        if (!scene || scene->IsCannerPlaying()) break;
        scene->PlayCanner(param ? param : "");
        // The astronomer looks up again when the telescope turns.
        if (param && SameNameIgnoringCase(param, "astronomer2-teleskop")) {
            if (BmpSprite* astronomer = scene->FindObjectAs<BmpSprite>("Astronomer")) astronomer->SetMode("default");
        }
        break;
    case AreaEnter:
        ++enterCount;
        SetGameCursor("mouse_go", 0, 0);
        break;
    case AreaLeave:
        NoteLeave();
        break;
    default:
        break;
    }
    return true;
}


} // namespace

void ResetProfessionMovies()
{
    for (bool& unseen : movieUnseen) unseen = true;
}

void HubScreen::Begin()
{
    clickSound.Load("click1");
    bedTimeVoice.Load(BedTimeVoice);
    // On a new hub the command is still empty, so no profession movie plays here and only the
    // first scene's theme starts.
    ChangeScene(FirstScene);
    Tick();
}

void HubScreen::Finish()
{
    scene.reset();
}

void HubScreen::SetCommand(std::string_view newCommand)
{
    // Longer text is cut to 99 characters, not refused.
    command.assign(newCommand.substr(0, MaxCommandLength));
}

void HubScreen::Tick()
{
    // With the child lock on, the keys that leave the game do nothing.
    const bool leaveKeys = !settings.childLock && KeyDown(vk::Control);
    if (leaveKeys && KeyPressed(vk::Letter('C'))) {
        running = 0;
        result = 0;
        return;
    }
    if (leaveKeys && (KeyPressed(vk::Letter('Q')) || KeyPressed(vk::Letter('X')))) {
        SetGameCursor("mouse", 0, 0);
        command = ExitScene;
    }
    // Comes before the command is carried out, so a walk redirected to the exit scene takes effect
    // in this same tick.
    KeepToBedTime();
    // Noted before the command runs, because StartMinigame uses it afterwards to pick the music to
    // return to.
    inGameScene = scene && StartsWithIgnoringCase(scene->Name(), GameScenePrefix);
    // A command that has to wait for a canner stays stored and is tried again next tick.
    if (!command.empty() && !(scene && scene->IsCannerPlaying())) {
        CarryOutCommand();
        // The end command was carried out, so the outro check and the scene update are left out.
        if (!running) return;
    }
    // Follows the command so that a piece awarded just now can lead to the outro in this tick.
    CheckMapPieces();
    if (scene) scene->Update();
}

// Once the play time is up, every walk leads to the good-night scene, and the child stays
// there until the bed ends the game. A map piece found on the way is still given.
void HubScreen::KeepToBedTime()
{
    if (!playTime.Up()) return;
    // These two pass untouched; a scene name or a "!" command is replaced below.
    if (!command.empty() && (command[0] == EndCommand || command[0] == AwardCommand)) return;
    if (!bedTimeSaid) {
        bedTimeSaid = true;
        bedTimeVoice.Play(1.0, 0.0, 0);
    }
    const bool atBed = scene && SameNameIgnoringCase(scene->Name(), ExitScene);
    if (atBed) {
        command.clear();
    } else if (!SameNameIgnoringCase(command, ExitScene)) {
        SetGameCursor("mouse", 0, 0);
        // An empty command is replaced as well, so the child is taken to the exit scene even
        // without a click.
        command = ExitScene;
    }
}

void HubScreen::CarryOutCommand()
{
    if (scene) scene->StopSounds();
    switch (command[0]) {
    case '!':
        // A lone "!" names no game and is simply cleared.
        if (command.size() > 1) StartMinigame(command[1]);
        command.clear();
        return;
    case EndCommand:
        running = 0;
        result = 0;
        return;
    case AwardCommand:
        // Reads the number after the sign: "@12" awards piece 12.
        AwardMapPiece(std::atoi(command.c_str() + 1));
        command.clear();
        return;
    default:
        ChangeScene(command);
        // Cleared only now, because ChangeScene and its helpers compare the command to decide on
        // movie and music.
        command.clear();
        return;
    }
}

void HubScreen::StartMinigame(char key)
{
    if (key == DemoPictureKey) {
        FrameLoop(std::make_unique<DemoPictureScreen>(), false);
        return;
    }
    const MinigameEntry* game = FindMinigame(key);
    // An unknown key returns before the music fades, so the walk goes on undisturbed.
    if (!game) return;
    FadeOutMusic();
    RunDialog(game->infoDialog);
    // The number of the clicked area is the difficulty; a game that does not ask gets 0.
    const int difficulty = game->asksDifficulty ? RunDialog("difficulty") : 0;
    // The time may have run out while the child read the dialogs.
    if (game->create && !playTime.Up()) FrameLoop(game->create(difficulty), game->drawEveryFrame);
    // Reached even when no game was started, since the music has been faded out by then.
    PlayMusic(inGameScene ? "_motyw1" : game->music, true, FullVolume);
}

void HubScreen::CheckMapPieces()
{
    for (int piece : settings.mapPieces) {
        if (!piece) return;
    }
    // Cleared and stored before the outro, otherwise the next tick would find a full set and play
    // it again.
    for (int& piece : settings.mapPieces) piece = 0;
    StoreMapPieces();
    FrameLoop(std::make_unique<OutroScreen>(OutroName), false);
    StartMusic("birds", true, FullVolume);
    ChangeScene(BookScene);
    // A command still waiting would otherwise lead away from the book in the next tick.
    command.clear();
}

void HubScreen::ChangeScene(const std::string& sceneName)
{
    // The name may be the pending command itself, which the transitions below still read.
    const std::string next = sceneName;
    // The name is copied before the reset, which destroys the scene that holds it.
    previousScene = scene ? scene->Name() : std::string();
    scene.reset();

    // Looks at the command, not at next, so only a requested walk from the book to "a_home" starts
    // this music.
    if (previousScene == BookScene && command == "a_home") StartMusic("birds", true, FullVolume);
    PlayFirstVisitMovie();

    scene = std::make_unique<ActiveScreen>();
    scene->SetHost(this);
    scene->RegisterProc("AdvProc", AdvProc);
    scene->RegisterProc("SndProc", SndProc);
    scene->RegisterProc("CannerProc", CannerProc);
    enterCount = 0;
    leaveCount = 0;
    scene->Load(next);
    // Reset again after loading, so enter and leave events sent during Load do not upset the
    // count.
    enterCount = 0;
    leaveCount = 0;
    MusicAfterLoading(next);
}

void HubScreen::PlayFirstVisitMovie()
{
    for (size_t i = 0; i < ProfessionCount; ++i) {
        // The comparison is exact. With "a_cook2" index 2 matches: "mov-cook" plays, then "birds"
        // starts, and later visits skip both.
        if (command != professions[i].scene || !movieUnseen[i]) continue;
        // Marked before the movie runs, so one that is cut short still counts as seen.
        movieUnseen[i] = false;
        FrameLoop(std::make_unique<MovieScreen>(professions[i].movie), false);
        StartMusic(professions[i].music, true, FullVolume);
    }
}

void HubScreen::MusicAfterLoading(const std::string& sceneName)
{
    if (sceneName == FirstScene) PlayMusic("_motyw1", true, ThemeVolume);
    if (sceneName == ExitScene) PlayMusic("_motyw2", true, ThemeVolume);
    // These two depend on the direction walked: "_night" starts on the way from "a_cross3" to
    // "a_astronomer", "birds" on the way back. Arriving from elsewhere leaves the music alone.
    if (previousScene == "a_cross3" && command == "a_astronomer") PlayMusic("_night", true, FullVolume);
    if (previousScene == "a_astronomer" && command == "a_cross3") PlayMusic("birds", true, FullVolume);
}

void HubScreen::Draw()
{
    if (scene) {
        scene->DrawBackground();
        scene->DrawObjects();
        scene->DrawEditOverlay();
    }
    // Drawn last so that the pointer lies on top of the scene.
    DrawGameCursor(CurrentGameCursor());
}

void DemoPictureScreen::Begin() { picture = bitmapCache.Acquire("a_demo"); }

void DemoPictureScreen::Finish()
{
    // Gives back what Begin acquired; clearing the pointer makes a later Draw do nothing.
    bitmapCache.Release(picture);
    picture = nullptr;
}

void DemoPictureScreen::Tick()
{
    if (!SkipPressed()) return;
    running = 0;
    result = 0;
}

void DemoPictureScreen::Draw()
{
    if (picture) picture->Draw(0, 0, draw::Plain);
}
