// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "games/computer/quiz.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "scene/target_size.h"

namespace computer {

namespace {

constexpr int FirstLongLevel = 6;
constexpr int ShortLevelExercises = 10;
constexpr int LongLevelExercises = 15;

// Where new numbers appear: x from 100, y from 50, within these spans.
constexpr int SpawnLeft = 100, SpawnWidth = 440;
constexpr int SpawnTop = 50, SpawnHeight = 220;

// Numbers closer than this push each other apart, by this much a tick.
constexpr int PushRange = 150;
constexpr double PushStrength = 1.2;
// The soft walls: inside the margin a number is pushed back, harder the deeper it goes.
constexpr double WallLeft = 70, WallTop = 70, WallRight = 570, WallBottom = 290;
constexpr double WallPush = 3.0, WallSoftness = 0.025, WallDepth = 40;

// The multiplication wrong numbers come from 1 to twice the product, within these bounds.
constexpr int WrongProductMin = 9, WrongProductMax = 99;

char Operator(int level, const std::function<int()>& random)
{
    switch ((level - 1) % 5) {
    case 0: return '+';
    case 1: return '-';
    case 2: return '*';
    case 3: return random() % 2 == 0 ? '+' : '-';
    default: {
        const int pick = random() % 3;
        return pick == 0 ? '+' : pick == 1 ? '-' : '*';
    }
    }
}

} // namespace

int ExercisesPerLevel(int level) { return level < FirstLongLevel ? ShortLevelExercises : LongLevelExercises; }

Exercise MakeExercise(int level, const std::function<int()>& random)
{
    const int k = level < FirstLongLevel ? 1 : 2;
    const int range = 10 * k;
    Exercise exercise;
    exercise.op = Operator(level, random);
    int& a = exercise.a;
    int& b = exercise.b;
    switch (exercise.op) {
    case '+':
        do {
            a = 1 + random() % 10;
            b = 1 + random() % 10;
        } while (!(range - 10 < a + b && a + b <= range));
        exercise.result = a + b;
        break;
    case '-':
        do {
            a = 1 + random() % range;
            b = 1 + random() % range;
        } while (!(range - 10 < a - b && a - b <= range));
        exercise.result = a - b;
        break;
    default:
        do {
            a = 1 + random() % (5 * k);
            b = 1 + random() % (5 * k);
        } while (a == 10 && b == 10);
        exercise.result = a * b;
        break;
    }
    const int wrongRange = exercise.op == '*' ? std::clamp(2 * exercise.result, WrongProductMin, WrongProductMax) : range;
    for (int i = 0; i < WrongCount; ++i) {
        int& wrong = exercise.wrong[i];
        bool taken = true;
        while (taken) {
            wrong = 1 + random() % wrongRange;
            taken = wrong == exercise.result || std::find(exercise.wrong.begin(), exercise.wrong.begin() + i, wrong) != exercise.wrong.begin() + i;
        }
    }
    return exercise;
}

bool Answer::Contains(int px, int py) const
{
    // A one-digit number is narrower than a small child's aim: its box grows around the text's
    // middle to the size a small hand can hit.
    const int boxWidth = std::max(width, MinTargetSide);
    const int boxHeight = std::max(height, MinTargetSide);
    const double left = x + (width - boxWidth) / 2.0;
    const double top = y + (height - boxHeight) / 2.0;
    return left <= px && px < left + boxWidth && top <= py && py < top + boxHeight;
}

Quiz::Quiz(const TextMeasure& measure) : random([] { return std::rand(); }), measure(measure) {}

void Quiz::StartLevel(int number)
{
    level = number;
    happyFrame = angryFrame = -1;
    exercisesPerLevel = ExercisesPerLevel(number);
    remaining = exercisesPerLevel;
    state = QuizState::NextExercise;
    chosen = -1;
    hideChosen = false;
}

QuizOutcome Quiz::Tick(const QuizInput& input, QuizEvents& events)
{
    // The steps run in order within one tick, each on the state the one before left: the
    // exercise that appears in a tick already takes a click of that tick, a click starts the
    // flight at once, and a landing is judged at once.
    if (state == QuizState::NextExercise) {
        if (remaining-- <= 0) return QuizOutcome::LevelDone;
        NextExercise();
    }
    if (state == QuizState::Choosing) Choose(input, events);
    if (state == QuizState::Flying) Fly();
    if (state == QuizState::Judging) Judge(events);
    if (state == QuizState::Reaction) React();
    return QuizOutcome::Playing;
}

void Quiz::Choose(const QuizInput& input, QuizEvents& events)
{
    MoveAnswers();
    if (!input.leftPressed) return;
    // A click beside every number chooses nothing: only a hit flies.
    const int hit = AnswerAt(input.mouseX, input.mouseY);
    if (hit < 0) return;
    chosen = hit;
    events.OnClick();
    state = QuizState::Flying;
}

void Quiz::NextExercise()
{
    exercise = MakeExercise(level, random);
    std::snprintf(exerciseText, sizeof exerciseText, "%d%c%d=", exercise.a, exercise.op, exercise.b);
    for (int i = 0; i < AnswerCount; ++i) {
        Answer& answer = answers[i];
        std::snprintf(answer.text, sizeof answer.text, "%d", i == 0 ? exercise.result : exercise.wrong[i - 1]);
        answer.x = SpawnLeft + random() % SpawnWidth;
        answer.y = SpawnTop + random() % SpawnHeight;
        answer.width = measure.Width(answer.text);
        answer.height = measure.Height();
    }
    chosen = -1;
    hideChosen = false;
    state = QuizState::Choosing;
}

int Quiz::AnswerAt(int x, int y) const
{
    int hit = -1;
    for (int i = 0; i < AnswerCount; ++i) {
        if (answers[i].Contains(x, y)) hit = i;
    }
    return hit;
}

void Quiz::MoveAnswers()
{
    for (int i = 0; i < AnswerCount; ++i) {
        Answer& answer = answers[i];
        const int cx = static_cast<int>(answer.x + answer.width / 2);
        const int cy = static_cast<int>(answer.y + answer.height / 2);
        double pushX = 0, pushY = 0;
        for (int j = 0; j < AnswerCount; ++j) {
            if (j == i) continue;
            const Answer& other = answers[j];
            const int dx = static_cast<int>(other.x + other.width / 2) - cx;
            const int dy = static_cast<int>(other.y + other.height / 2) - cy;
            const double d = std::sqrt(static_cast<double>(dx * dx + dy * dy));
            if (d >= PushRange) continue;
            // Two numbers on the same centre have no direction to part in (and dividing by
            // their distance would spoil both positions): the earlier one steps left, the
            // later one right, so that neither stays hidden under the other.
            if (d == 0) {
                pushX += j > i ? -PushStrength : PushStrength;
                continue;
            }
            pushX -= dx / (d / PushStrength);
            pushY -= dy / (d / PushStrength);
        }
        const double right = answer.x + answer.width;
        const double bottom = answer.y + answer.height;
        if (answer.x < WallLeft) pushX += WallPush * (1 - (answer.x - (WallLeft - WallDepth)) * WallSoftness);
        if (answer.y < WallTop) pushY += WallPush * (1 - (answer.y - (WallTop - WallDepth)) * WallSoftness);
        if (right > WallRight) pushX -= WallPush * (1 - ((WallRight + WallDepth) - right) * WallSoftness);
        if (bottom > WallBottom) pushY -= WallPush * (1 - ((WallBottom + WallDepth) - bottom) * WallSoftness);
        answer.x += pushX;
        answer.y += pushY;
    }
}

int Quiz::TargetX() const { return measure.Width(exerciseText) + ExerciseX + LandingGap; }

void Quiz::Fly()
{
    Answer& answer = answers[chosen];
    const double targetX = TargetX();
    const double targetY = ExerciseY;
    const int dx = static_cast<int>(targetX - answer.x);
    const int dy = static_cast<int>(targetY - answer.y);
    const double d = std::sqrt(static_cast<double>(dx * dx + dy * dy));
    if (d > FlightSpeed) {
        answer.x += FlightSpeed * dx / d;
        answer.y += FlightSpeed * dy / d;
        return;
    }
    answer.x = targetX;
    answer.y = targetY;
    state = QuizState::Judging;
}

void Quiz::Judge(QuizEvents& events)
{
    if (chosen == 0) {
        events.OnGood();
        happyFrame = 0;
    } else {
        remaining = std::min(remaining + 1, exercisesPerLevel);
        events.OnWrong();
        angryFrame = 0;
    }
    reactionDivider = 0;
    state = QuizState::Reaction;
}

void Quiz::React()
{
    if (reactionDivider == 0) {
        reactionDivider = 1;
        return;
    }
    reactionDivider = 0;
    if (happyFrame >= 0) {
        if (++happyFrame >= HappyFrames) {
            happyFrame = -1;
            state = QuizState::NextExercise;
        }
        return;
    }
    if (angryFrame >= 0) {
        if (++angryFrame == HideChosenFrame) hideChosen = true;
        if (angryFrame >= AngryFrames) {
            angryFrame = -1;
            state = QuizState::NextExercise;
        }
        return;
    }
    state = QuizState::NextExercise;
}

} // namespace computer
