// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>

#include "games/kit/level_flow.h"
#include "games/kit/level_info.h"
#include "shell/screen.h"

// What sets one minigame's common behaviour apart from another's.
struct MinigameRules {
    // The map piece the game awards and the level (counted from 1 at the first level of the
    // run) whose win brings it; see LevelFlow.
    int mapPiece = LevelFlow::NoMapPiece;
    int awardLevel = LevelFlow::DefaultAwardLevel;
    // Pause or F1 pause the real-time games; the puzzles have no pause.
    bool pausable = true;
    // A game without levels (a colouring book, an instrument room) loads and announces none,
    // so no level banner shows; it has no HasLevel or LoadLevel of its own.
    bool levels = true;
    // Whether the game starts "birds" as it ends: on Escape, after the winner dialog, and after
    // a game over the player does not replay. The hub's own music rule then goes on from it.
    bool birdsOnEscape = true;
    bool birdsAfterWinner = true;
    bool birdsAfterGameOver = true;
    // The pointer is drawn over everything, the banner included.
    bool drawsPointer = true;
    // Some games hide it while paused, so that nothing can be aimed then.
    bool pointerWhilePaused = true;
    // One tick runs at the end of Begin, so the first frame already shows the game moving.
    bool tickAfterBegin = false;
};

// The base of every minigame screen. It owns what all the games repeat: the level number and
// the first level, the difficulty, the Escape / Pause / F1 gate at the top of each tick, the
// level banner, the steps of loading a level (the loading sign, the game's own load, the
// banner, a timer reset so that the load's time is not caught up), and the level flow between
// levels. A game gives its own rules, drawing and level loading:
//
// A game without levels says so in its rules and leaves out HasLevel and LoadLevel.
//
//     class CometsScreen : public MinigameScreen {
//         void BeginGame() override;        // pictures, sounds, music of the whole game
//         void FinishGame() override;       // ...given back
//         bool HasLevel(int n) const override;
//         void LoadLevel(int n) override;   // one level's own state
//         void TickGame() override;         // calls LevelWon() / LevelLost() when it comes to that
//         void DrawGame() override;         // everything but the banner and the pointer
//     };
class MinigameScreen : public Screen {
public:
    MinigameScreen(const MinigameRules& rules, int difficulty);

    void Begin() final;
    void Finish() final;
    void Tick() final;
    void Draw() final;

    int Level() const { return level; }
    int FirstLevel() const { return firstLevel; }
    int Difficulty() const { return difficulty; }
    bool Paused() const { return paused; }
    const MinigameRules& Rules() const { return rules; }
    // Tests answer the level dialogs through it.
    LevelFlow& Flow() { return flow; }

protected:
    // Takes what the whole game needs; runs once, before the first level loads.
    virtual void BeginGame() {}
    // Gives it back; runs exactly once, also when BeginGame or a tick threw.
    virtual void FinishGame() {}
    // Whether the game has a level numbered so (usually: its level file opens).
    virtual bool HasLevel(int /*number*/) const { return false; }
    // Sets up level `number`; Level() already tells it.
    virtual void LoadLevel(int /*number*/) {}
    // One tick of the game, not paused.
    virtual void TickGame() = 0;
    // The game's picture of this frame, under the banner and the pointer.
    virtual void DrawGame() = 0;
    // Escape was pressed: the game stops what it keeps running (a looping sound) before it ends.
    virtual void OnEscape() {}
    // The play time is up in a game without levels: it keeps what the child made before it
    // ends as on Escape.
    virtual void OnPlayTimeUp() {}
    // The banner's words at the start of a level.
    virtual void AnnounceLevel(int number) { banner->ShowLevel(number); }
    // Each tick of the pause (the banner ticks on by itself).
    virtual void TickPaused() {}

    // The first level of this run (a difficulty may start further on); before Begin.
    void SetFirstLevel(int number) { firstLevel = level = number; }
    // Loads level `number` with the loading sign, the banner and a timer reset.
    void StartLevel(int number);
    // The current level was won or lost: the dialogs run now and the game goes on with the
    // next level, the same one again, or ends.
    void LevelWon();
    void LevelLost();
    // Ends the game at once, result 0.
    void EndGame();
    // The banner stands still in this tick (a game that freezes its play for a moment).
    void HoldBanner() { bannerHeld = true; }
    // The level counted from 1 at the first level of the run.
    int LevelOrdinal() const { return level - firstLevel + 1; }

    LevelInfo& Banner() { return *banner; }

private:
    void Follow(LevelFlow::Next next, bool birds);
    void PlayBirds() const;

    MinigameRules rules;
    int difficulty;
    int firstLevel = 1;
    int level = 1;
    bool paused = false;
    bool finished = false;
    bool levelStarted = false;
    bool bannerHeld = false;
    LevelFlow flow;
    std::optional<LevelInfo> banner;
};
