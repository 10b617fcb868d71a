// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "games/kit/minigame_screen.h"

#include "audio/music_player.h"
#include "games/kit/pause_keys.h"
#include "shell/game_cursor.h"
#include "shell/game_timer.h"
#include "shell/play_time.h"

namespace {

constexpr const char* EndMusic = "birds";
constexpr int EndMusicVolume = 100;

} // namespace

MinigameScreen::MinigameScreen(const MinigameRules& rules, int difficulty)
    : rules(rules), difficulty(difficulty), flow(LevelFlow::Rules { rules.mapPiece, rules.awardLevel })
{
}

void MinigameScreen::Begin()
{
    banner.emplace();
    BeginGame();
    StartLevel(firstLevel);
    if (rules.tickAfterBegin) Tick();
}

void MinigameScreen::Finish()
{
    if (finished) return;
    finished = true;
    FinishGame();
}

void MinigameScreen::StartLevel(int number)
{
    ShowLoading();
    level = number;
    levelStarted = true;
    if (rules.levels) {
        LoadLevel(number);
        AnnounceLevel(number);
    }
    gameTimer.Reset();
}

void MinigameScreen::Tick()
{
    if (!running) return;
    const TickGate gate = rules.pausable ? CheckPauseAndEscape(paused, *banner) : CheckEscape();
    // A game without levels has no level end to stop at: it ends when the parents' play time
    // is up, as on Escape (the others end at their next level end, see LevelFlow).
    const bool timeUp = !rules.levels && playTime.Up();
    if (timeUp) OnPlayTimeUp();
    if (gate == TickGate::Quit || timeUp) {
        OnEscape();
        if (rules.birdsOnEscape) PlayBirds();
        EndGame();
        return;
    }
    if (gate == TickGate::Paused) {
        TickPaused();
        return;
    }
    levelStarted = false;
    bannerHeld = false;
    TickGame();
    // A tick that ended the level has already set up the next one, banner and all.
    if (running && !levelStarted && !bannerHeld) banner->Tick();
}

void MinigameScreen::Draw()
{
    DrawGame();
    banner->Draw();
    if (rules.drawsPointer && (rules.pointerWhilePaused || !paused)) DrawGameCursor(CurrentGameCursor());
}

void MinigameScreen::LevelWon()
{
    const bool further = HasLevel(level + 1);
    Follow(flow.Won(LevelOrdinal(), further), rules.birdsAfterWinner);
}

void MinigameScreen::LevelLost() { Follow(flow.Lost(), rules.birdsAfterGameOver); }

void MinigameScreen::Follow(LevelFlow::Next next, bool birds)
{
    switch (next) {
    case LevelFlow::Next::NextLevel:
        StartLevel(level + 1);
        return;
    case LevelFlow::Next::SameLevel:
        StartLevel(level);
        return;
    case LevelFlow::Next::EndGame:
        if (birds) PlayBirds();
        EndGame();
        return;
    }
}

void MinigameScreen::PlayBirds() const { PlayMusic(EndMusic, true, EndMusicVolume); }

void MinigameScreen::EndGame()
{
    running = 0;
    result = 0;
}
