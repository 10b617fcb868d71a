// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "audio/sound.h"
#include "scene/active_screen.h"
#include "shell/screen.h"

// The walk through the game's scenes, from the end of the logos to the end of the game. The
// scenes' areas carry commands in their strParam: a scene name to go to, "!" and a key to start
// a minigame, "@" and a number to award a map piece, "#" to end the game. A click only stores
// the command; the hub carries it out in its next tick once no one-shot canner (a door opening)
// is running. The first visit to a profession's scene plays its movie first.
class HubScreen : public Screen {
public:
    static constexpr size_t MaxCommandLength = 99;
    static constexpr const char* FirstScene = "a_start";

    void Begin() override;
    void Finish() override;
    void Tick() override;
    void Draw() override;

    // What the handlers do to the running hub.
    void SetCommand(std::string_view command);
    Sound& ClickSound() { return clickSound; }
    const std::string& PreviousScene() const { return previousScene; }

    // The scene shown, or null between scenes.
    ActiveScreen* Scene() const { return scene.get(); }
    const std::string& Command() const { return command; }

private:
    void CarryOutCommand();
    void ChangeScene(const std::string& sceneName);
    void PlayFirstVisitMovie();
    void MusicAfterLoading(const std::string& sceneName);
    void StartMinigame(char key);
    void CheckMapPieces();
    void KeepToBedTime();

    static constexpr char EndCommand = '#';
    static constexpr char AwardCommand = '@';

    std::unique_ptr<ActiveScreen> scene;
    std::string command;
    std::string previousScene;
    Sound clickSound;
    Sound bedTimeVoice;
    bool bedTimeSaid = false;
    bool inGameScene = false;
};

// Every profession's movie is shown once a run; this makes them all unseen again (a new run).
void ResetProfessionMovies();

// The demo picture "a_demo", until a key (Escape) or a click.
class DemoPictureScreen : public Screen {
public:
    void Begin() override;
    void Finish() override;
    void Tick() override;
    void Draw() override;

private:
    class Bitmap* picture = nullptr;
};
