// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <functional>

// The rules of the programmer's arithmetic quiz, without pictures or sounds: an exercise at
// the bottom, four numbers drifting about the upper screen (answer 0 is the result), a click
// flies one number to the exercise, and the computer is pleased or cross. Ten built-in levels.
namespace computer {

constexpr int LastLevel = 10;
constexpr int AnswerCount = 4;
constexpr int WrongCount = AnswerCount - 1;
constexpr int HappyFrames = 24;
constexpr int AngryFrames = 17;
// The angry animation no longer shows the wrong number from this frame on.
constexpr int HideChosenFrame = 14;
// Where the exercise is written; the chosen number lands this far after its end.
constexpr int ExerciseX = 210;
constexpr int ExerciseY = 400;
constexpr int LandingGap = 10;
constexpr double FlightSpeed = 16.0;

int ExercisesPerLevel(int level);

// One exercise: a op b = result, and three wrong numbers, all different from the result and
// from each other.
struct Exercise {
    int a = 0;
    int b = 0;
    char op = '+';
    int result = 0;
    std::array<int, WrongCount> wrong {};
};

// Makes an exercise for the level (1 to 10) from a source of non-negative random numbers.
Exercise MakeExercise(int level, const std::function<int()>& random);

// How wide a text is in the game's font, and how high the font is.
class TextMeasure {
public:
    virtual ~TextMeasure() = default;
    virtual int Width(const char* text) const = 0;
    virtual int Height() const = 0;
};

struct Answer {
    char text[8] = {};
    double x = 0;
    double y = 0;
    int width = 0;
    int height = 0;

    bool Contains(int px, int py) const;
};

struct QuizInput {
    int mouseX = 0;
    int mouseY = 0;
    bool leftPressed = false;
};

class QuizEvents {
public:
    virtual ~QuizEvents() = default;
    virtual void OnClick() {}
    virtual void OnGood() {}
    virtual void OnWrong() {}
};

enum class QuizState { NextExercise = 0, Choosing = 1, Flying = 2, Judging = 4, Reaction = 5 };

enum class QuizOutcome { Playing, LevelDone };

class Quiz {
public:
    explicit Quiz(const TextMeasure& measure);

    void StartLevel(int number);
    QuizOutcome Tick(const QuizInput& input, QuizEvents& events);

    // One tick of drift: the numbers push each other apart and bounce off soft walls.
    void MoveAnswers();
    // Where the chosen number flies to: just after the exercise text.
    int TargetX() const;
    // The answer whose box holds the point (the later one where boxes overlap), or -1.
    int AnswerAt(int x, int y) const;

    int level = 1;
    int exercisesPerLevel = 10;
    int remaining = 0;
    QuizState state = QuizState::NextExercise;
    Exercise exercise;
    char exerciseText[24] = {};
    std::array<Answer, AnswerCount> answers {};
    int chosen = -1;
    bool hideChosen = false;
    int happyFrame = -1;
    int angryFrame = -1;
    int reactionDivider = 0;
    // Non-negative random numbers; the standard generator unless a test scripts them.
    std::function<int()> random;

private:
    void NextExercise();
    void Choose(const QuizInput& input, QuizEvents& events);
    void Fly();
    void Judge(QuizEvents& events);
    void React();

    const TextMeasure& measure;
};

} // namespace computer
