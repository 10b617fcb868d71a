// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "audio/sound.h"
#include "games/hats/shell_game.h"
#include "games/kit/minigame_screen.h"
#include "graphics/font.h"

class Bitmap;

// The magician's shell game on screen: reads the mouse, steps the ShellGame once a tick, plays
// its sounds and draws the stage, the button, the hats, the turn and the spare lives. There are
// no levels: the game goes on until Escape or a declined game-over dialog, whose "again"
// starts a new game.
class HatsScreen : public MinigameScreen, private hats::HatsEvents {
public:
    // The shuffles come from the clock unless a test fixes them.
    explicit HatsScreen(std::optional<uint32_t> seed = std::nullopt);

    const hats::ShellGame& Game() const { return game; }
    // Whether the shuffle's shaking loop is playing.
    bool ShakeRunning() const { return shakeSound.IsPlaying(); }

private:
    void BeginGame() override;
    void FinishGame() override;
    // The game is one endless level, started again after a game over.
    bool HasLevel(int number) const override { return number == 1; }
    void LoadLevel(int number) override;
    void TickGame() override;
    void DrawGame() override;
    void OnEscape() override;
    // The banner tells only of the pause.
    void AnnounceLevel(int /*number*/) override {}
    void TickPaused() override;

    void OnShuffleStart() override;
    void OnShuffleEnd() override;
    void OnRightGuess() override;
    void OnWrongGuess() override;

    hats::ShellGame game;
    Bitmap* background = nullptr;
    Bitmap* hat = nullptr;
    Bitmap* button = nullptr;
    Bitmap* life = nullptr;
    Font font;
    Sound goodSound, wrongSound, shakeSound;
};

// The hub's factory for key "7"; this game asks no difficulty.
std::unique_ptr<Screen> CreateHatsScreen(int difficulty);
