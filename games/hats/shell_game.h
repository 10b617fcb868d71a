// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>
#include <random>

// The rules of the magician's shell game, without pictures or sounds. Three hats stand at three
// places; a button lies under one hat. Each turn the button's hat bobs up to show it, then the
// hats swap places along arcs for a number of moves, sometimes turning back half-way, and the
// player clicks the hat that should cover the button. Right guesses make the next turn longer
// and faster; the first wrong guess of a turn costs one of two spare lives, and a wrong guess
// with none left ends the game.
namespace hats {

constexpr int HatCount = 3;
constexpr std::array<int, HatCount> PlaceX { 130, 320, 510 };
constexpr int RestY = 240;
// The button is drawn a little below the hat's centre, so that only a raised hat shows it.
constexpr int ButtonY = 245;
constexpr int StartSpareLives = 2;
constexpr int StartMovesPerTurn = 12;
constexpr int MovesPerTurnStep = 3;
constexpr int MaxMovesPerTurn = 30;
constexpr float StartShuffleSpeed = 0.05f;
constexpr float ShuffleSpeedStep = 0.015f;
constexpr float MaxShuffleSpeed = 0.2f;
constexpr int ShowTicks = 60;
constexpr int LiftTicks = 30;
constexpr int LowerTicks = 30;
// How high the hats rise: showing the button, and when guessed.
constexpr float LiftHeight = 150.0f;
// A click closer than this to a hat's centre picks it.
constexpr int GuessRadius = 80;
// Along its move a hat may turn back once, when it passes this share of the way.
constexpr float TurnBackPoint = 0.6f;
// The game's own rounded value, kept so that the arcs and the bobbing look as they always have.
constexpr float HalfTurn = 3.14f;

enum class Phase { ShowingButton = 0, Shuffling = 1, WaitingForGuess = 2, Lifting = 3, Lowering = 4 };

struct HatsHat {
    float x = 0;
    float y = RestY;
    float progress = 0;
    int fromPlace = 0;
    int toPlace = 0;
    // -170, 0 or 170: how far the move's arc bends, in pixels (negative bends upward).
    int arc = 0;
    bool lifted = false;
    bool reversed = false;

    bool AtRest() const { return fromPlace == toPlace; }
};

struct HatsInput {
    int mouseX = 0;
    int mouseY = 0;
    bool leftPressed = false;
};

class HatsEvents {
public:
    virtual ~HatsEvents() = default;
    // The shuffle starts and ends: the shaking sound loops meanwhile.
    virtual void OnShuffleStart() {}
    virtual void OnShuffleEnd() {}
    virtual void OnRightGuess() {}
    // Only the first wrong guess of a turn, the one that costs a life.
    virtual void OnWrongGuess() {}
};

enum class HatsOutcome { Playing, GameOver };

class ShellGame {
public:
    // The game draws its own random numbers, so that a fixed seed replays the same shuffles.
    explicit ShellGame(uint32_t seed) : random(seed) {}

    // A fresh game: every hat at its own place, two spare lives, the first turn begun.
    void StartGame(HatsEvents& events);
    // The phase timer runs also while the game is paused, so the screen calls this before its
    // pause check.
    void StepTimer();
    HatsOutcome Tick(const HatsInput& input, HatsEvents& events);

    const HatsHat& ButtonHat() const { return hats[buttonHat]; }

    Phase phase = Phase::ShowingButton;
    int timer = 0;
    int buttonHat = 0;
    int movesSetUp = 0;
    int movesPerTurn = StartMovesPerTurn;
    int guessedHat = 0;
    float shuffleSpeed = StartShuffleSpeed;
    std::array<HatsHat, HatCount> hats {};
    int turn = 0;
    int lives = StartSpareLives;
    bool mayLose = true;

private:
    void StartTurn();
    void SetUpShuffleMove(HatsEvents& events);
    void Shuffle(HatsEvents& events);
    void Guess(const HatsInput& input);
    HatsOutcome GuessLifted(HatsEvents& events);
    int Draw() { return static_cast<int>(random() & 0x7fffffff); }

    std::minstd_rand random;
};

} // namespace hats
