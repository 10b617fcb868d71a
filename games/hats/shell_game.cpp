// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "games/hats/shell_game.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "scene/geometry.h"

namespace hats {

namespace {

// Mixing takes ten swaps of two entries picked at random, as the hats' moves always have.
constexpr int MixSwaps = 10;

} // namespace

void ShellGame::StartGame(HatsEvents& events)
{
    movesSetUp = 0;
    movesPerTurn = StartMovesPerTurn;
    shuffleSpeed = StartShuffleSpeed;
    turn = 0;
    lives = StartSpareLives;
    mayLose = true;
    for (int i = 0; i < HatCount; ++i) {
        HatsHat& hat = hats[i];
        hat = HatsHat {};
        hat.x = static_cast<float>(PlaceX[i]);
        hat.y = RestY;
        hat.fromPlace = hat.toPlace = i;
    }
    // The first shuffle needs a move ready; later turns inherit one from the shuffle before.
    // Calling StartTurn first would change what a seed replays.
    SetUpShuffleMove(events);
    StartTurn();
}

void ShellGame::StartTurn()
{
    for (HatsHat& hat : hats) hat.lifted = false;
    phase = Phase::ShowingButton;
    timer = ShowTicks;
    mayLose = true;
    ++turn;
    // An index into hats, not a place, so the button travels with its hat through the shuffle.
    buttonHat = Draw() % HatCount;
}

void ShellGame::SetUpShuffleMove(HatsEvents& events)
{
    // Swapping keeps this a permutation, so no two hats are sent to one place. A hat may draw the
    // place it already has and then sits the move out.
    std::array<int, HatCount> places { 0, 1, 2 };
    for (int i = 0; i < MixSwaps; ++i) {
        const int a = Draw() % HatCount;
        const int b = Draw() % HatCount;
        std::swap(places[a], places[b]);
    }
    std::array<int, HatCount> arcs { -170, 0, 170 };
    for (int i = 0; i < MixSwaps; ++i) {
        const int a = Draw() % HatCount;
        const int b = Draw() % HatCount;
        std::swap(arcs[a], arcs[b]);
    }
    for (int i = 0; i < HatCount; ++i) {
        hats[i].toPlace = places[i];
        hats[i].arc = arcs[i];
        hats[i].progress = 0;
        hats[i].reversed = false;
    }
    // In the first turn the move from StartGame counts as 1, so 12 moves are played and the
    // thirteenth set-up ends the shuffle.
    ++movesSetUp;
    // The move just set up waits for the next turn's shuffle.
    if (movesSetUp > movesPerTurn) {
        events.OnShuffleEnd();
        phase = Phase::WaitingForGuess;
        movesSetUp = 0;
    }
}

void ShellGame::StepTimer()
{
    // Stops at -1, which the timed phases read as finished; counting further, as in a long pause,
    // would carry the sine poses past their end.
    if (timer >= 0) --timer;
}

HatsOutcome ShellGame::Tick(const HatsInput& input, HatsEvents& events)
{
    switch (phase) {
    case Phase::ShowingButton:
        // Half a sine wave: at timer 30 of 60 the hat is at its highest, 240 - 150 = 90, and by
        // timer 0 it is down again.
        hats[buttonHat].y = RestY - LiftHeight * std::sin((1.0f - static_cast<float>(timer) / ShowTicks) * HalfTurn);
        if (timer < 0) {
            phase = Phase::Shuffling;
            events.OnShuffleStart();
        }
        break;
    case Phase::Shuffling:
        Shuffle(events);
        break;
    case Phase::WaitingForGuess:
        Guess(input);
        break;
    case Phase::Lifting:
        hats[guessedHat].y = RestY - LiftHeight * std::sin((1.0f - static_cast<float>(timer) / LiftTicks) * 0.5f * HalfTurn);
        if (timer < 0) return GuessLifted(events);
        break;
    case Phase::Lowering:
        // Hats guessed wrongly this turn are still up beside the right one, so all the lifted hats
        // come down together.
        for (HatsHat& hat : hats) {
            if (!hat.lifted) continue;
            hat.y = RestY - LiftHeight + LiftHeight * std::sin((1.0f - static_cast<float>(timer) / LowerTicks) * 0.5f * HalfTurn);
        }
        if (timer < 0) {
            movesPerTurn = std::min(movesPerTurn + MovesPerTurnStep, MaxMovesPerTurn);
            shuffleSpeed = std::min(shuffleSpeed + ShuffleSpeedStep, MaxShuffleSpeed);
            StartTurn();
        }
        break;
    }
    return HatsOutcome::Playing;
}

void ShellGame::Shuffle(HatsEvents& events)
{
    // One draw serves all hats in a tick. Moving hats share the same progress and speed, so they
    // turn back together; separate draws could send one home while another arrives at that same
    // place.
    const int r = Draw();
    int atRest = 0;
    for (HatsHat& hat : hats) {
        if (hat.AtRest()) {
            ++atRest;
            continue;
        }
        const float fromX = static_cast<float>(PlaceX[hat.fromPlace]);
        const float toX = static_cast<float>(PlaceX[hat.toPlace]);
        hat.x = fromX + (toX - fromX) * hat.progress;
        hat.y = RestY + static_cast<float>(hat.arc) * std::sin(hat.progress * HalfTurn);
        if (hat.progress < TurnBackPoint && hat.progress + shuffleSpeed >= TurnBackPoint && !hat.reversed && r % 3 == 0) {
            std::swap(hat.fromPlace, hat.toPlace);
            hat.reversed = true;
            // Mirroring the progress keeps the hat where it is on the swapped path: 0.585 of the
            // way there becomes 0.415 of the way back. It will cross 0.6 again, which is why the
            // reversed flag is needed.
            hat.progress = 1.0f - hat.progress;
        } else {
            hat.progress += shuffleSpeed;
        }
        if (hat.progress >= 1.0f) {
            hat.fromPlace = hat.toPlace;
            hat.x = static_cast<float>(PlaceX[hat.toPlace]);
            hat.y = RestY;
        }
    }
    if (atRest == HatCount) SetUpShuffleMove(events);
}

void ShellGame::Guess(const HatsInput& input)
{
    if (!input.leftPressed) return;
    for (int i = 0; i < HatCount; ++i) {
        HatsHat& hat = hats[i];
        if (hat.lifted) continue;
        // Places are 190 apart and the radius is 80, so at most one hat can match a click.
        if (PointDistance(static_cast<int>(hat.x), static_cast<int>(hat.y), input.mouseX, input.mouseY) >= GuessRadius) continue;
        hat.lifted = true;
        guessedHat = i;
        timer = LiftTicks;
        phase = Phase::Lifting;
        return;
    }
}

HatsOutcome ShellGame::GuessLifted(HatsEvents& events)
{
    if (guessedHat == buttonHat) {
        events.OnRightGuess();
        phase = Phase::Lowering;
        timer = LowerTicks;
        return HatsOutcome::Playing;
    }
    if (mayLose) {
        events.OnWrongGuess();
        mayLose = false;
        // The count before the loss decides: successive losing turns see 2, 1 and then 0, which
        // ends the game.
        const int before = lives--;
        if (before <= 0) return HatsOutcome::GameOver;
    }
    // The wrong hat stays lifted, so Guess skips it, and further misses this turn cost nothing.
    phase = Phase::WaitingForGuess;
    return HatsOutcome::Playing;
}

} // namespace hats
