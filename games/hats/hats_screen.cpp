// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "games/hats/hats_screen.h"

#include <utility>

#include "audio/music_player.h"
#include "games/kit/clock_seed.h"
#include "graphics/bitmap.h"
#include "graphics/bitmap_cache.h"
#include "shell/input.h"

using namespace hats;

namespace {

// Connects the shell game's rules to the screen. A running tick passes the mouse to the game,
// which answers through the sound callbacks and an outcome, and DrawGame reads the game's public
// fields directly. The pictures are held from the bitmap cache between BeginGame and FinishGame.
// The shaking sound is started by one callback, so each way out of a shuffle has to stop it.
constexpr int MusicVolume = 90;
constexpr int TurnX = 40, TurnY = 390;
constexpr int LivesRight = 580, LivesY = 400;

} // namespace

// Seed 0 counts as a given seed, because the test is for presence, not value.
HatsScreen::HatsScreen(std::optional<uint32_t> seed)
    : MinigameScreen(MinigameRules {}, 0), game(seed ? *seed : ClockSeed())
{
}

void HatsScreen::BeginGame()
{
    background = bitmapCache.Acquire("hats\\bkg");
    hat = bitmapCache.Acquire("hats\\cylinder");
    button = bitmapCache.Acquire("hats\\guzik");
    life = bitmapCache.Acquire("hats\\hat_small");
    font.Load("Hats\\fontStd");
    goodSound.Load("good");
    wrongSound.Load("wrong");
    shakeSound.Load("Hats\\shake");
    PlayMusic("hats", true, MusicVolume);
}

void HatsScreen::FinishGame()
{
    shakeSound.Stop();
    // Each pointer is nulled as its picture is handed back, so none is left pointing at a released
    // bitmap.
    for (Bitmap** picture : { &background, &hat, &button, &life }) bitmapCache.Release(std::exchange(*picture, nullptr));
}

void HatsScreen::LoadLevel(int /*number*/)
{
    // A game replaced in mid-shuffle never reaches its OnShuffleEnd, so the sound is stopped here.
    shakeSound.Stop();
    game.StartGame(*this);
}

void HatsScreen::TickPaused() { game.StepTimer(); }

void HatsScreen::TickGame()
{
    // Stepped before Tick, so a showing of 60 ticks is first posed at 59.
    game.StepTimer();
    const HatsInput input { mouseState.x, mouseState.y, mouseState.leftPressed };
    if (game.Tick(input, *this) == HatsOutcome::GameOver) LevelLost();
}

void HatsScreen::OnEscape() { shakeSound.Stop(); }

void HatsScreen::OnShuffleStart() { shakeSound.Play(1.0, 0.0, 1); }

void HatsScreen::OnShuffleEnd() { shakeSound.Stop(); }

void HatsScreen::OnRightGuess() { goodSound.PlayOnce(); }

void HatsScreen::OnWrongGuess() { wrongSound.PlayOnce(); }

void HatsScreen::DrawGame()
{
    background->Draw(0, 0, draw::Plain);
    font.DrawNumber(TurnX, TurnY, game.turn);
    // Drawn leftwards from x 580; with 0 lives, or -1 after the last loss, the loop draws nothing.
    for (int i = 0; i < game.lives; ++i) life->Draw(LivesRight - life->Width() * i, LivesY, draw::Keyed);
    // The button lies under its hat and shows only while the hat is up.
    if (game.phase != Phase::Shuffling) button->DrawCentred(static_cast<int>(game.ButtonHat().x), ButtonY, draw::Keyed);
    for (const HatsHat& each : game.hats) hat->DrawCentred(static_cast<int>(each.x), static_cast<int>(each.y), draw::Keyed);
}

std::unique_ptr<Screen> CreateHatsScreen(int /*difficulty*/) { return std::make_unique<HatsScreen>(); }
