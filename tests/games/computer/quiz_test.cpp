// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <string>

#include "games/computer/quiz.h"
#include "scene/target_size.h"

using namespace computer;

namespace {

// Every character 10 pixels wide, 20 high.
class FixedMeasure : public TextMeasure {
public:
    int Width(const char* text) const override { return 10 * static_cast<int>(std::strlen(text)); }
    int Height() const override { return 20; }
};

// Writes each event as a word with a space after it, so that one string comparison checks which
// events came, how often and in what order.
struct Recorder : QuizEvents {
    std::string log;
    void OnClick() override { log += "click "; }
    void OnGood() override { log += "good "; }
    void OnWrong() override { log += "wrong "; }
};

// Numbers the test hands out in order, then zeros.
std::function<int()> Scripted(std::deque<int> values)
{
    // The lambda must be mutable because it uses up its own captured copy of the list; the
    // caller's list is not touched.
    return [values]() mutable {
        if (values.empty()) return 0;
        const int value = values.front();
        values.pop_front();
        return value;
    };
}

TEST(ComputerExercise, EveryLevelKeepsItsRangesOverManySeeds)
{
    struct Range {
        int level;
        // The operators the level may ask. Each of them must turn up at least once over the 400
        // seeds.
        const char* operators;
        int minResult, maxResult;
        int maxOperand;
    };
    const Range ranges[] = {
        { 1, "+", 2, 10, 10 },   { 2, "-", 1, 9, 10 },     { 3, "*", 1, 25, 5 },   { 4, "+-", 1, 10, 10 },
        { 5, "+-*", 1, 25, 10 }, { 6, "+", 11, 20, 10 },   { 7, "-", 11, 19, 20 }, { 8, "*", 1, 90, 10 },
        { 9, "+-", 11, 20, 20 }, { 10, "+-*", 1, 90, 20 },
    };
    for (const Range& range : ranges) {
        std::string seen;
        for (unsigned seed = 1; seed <= 400; ++seed) {
            // Seeding anew for each exercise lets a failure be repeated from the level and seed in
            // its message alone.
            std::srand(seed);
            const Exercise e = MakeExercise(range.level, [] { return std::rand(); });
            const std::string where = "level " + std::to_string(range.level) + " seed " + std::to_string(seed);
            ASSERT_NE(std::strchr(range.operators, e.op), nullptr) << where;
            if (seen.find(e.op) == std::string::npos) seen += e.op;
            // Worked out again from the operands, so the stored result is checked against the
            // exercise the child sees.
            const int result = e.op == '+' ? e.a + e.b : e.op == '-' ? e.a - e.b : e.a * e.b;
            EXPECT_EQ(e.result, result) << where;
            EXPECT_GE(e.a, 1) << where;
            EXPECT_GE(e.b, 1) << where;
            EXPECT_LE(std::max(e.a, e.b), range.maxOperand) << where;
            // The result range is not applied to products; what is checked here is that 10 * 10 =
            // 100 never comes. Level 3 is still held to 25 by its largest operand, 5 * 5.
            if (e.op == '*') {
                EXPECT_FALSE(e.a == 10 && e.b == 10) << where;
            } else {
                EXPECT_GE(e.result, range.minResult) << where;
                EXPECT_LE(e.result, range.maxResult) << where;
            }
            // Level 7 subtracts at least 1 and must leave at least 11, so the first operand cannot
            // be below 12: 12 - 1 = 11.
            if (range.level == 7) { EXPECT_GE(e.a, 12) << where; }
            // For a product the wrong numbers reach up to twice the result, but at least 9 and at
            // most 99: a result of 1 gives 9, 25 gives 50 and 90 gives 99. Sums and differences
            // stop at 10 up to level 5 and at 20 after it.
            const int wrongMax = e.op == '*' ? std::clamp(2 * e.result, 9, 99) : (range.level <= 5 ? 10 : 20);
            for (int i = 0; i < WrongCount; ++i) {
                EXPECT_NE(e.wrong[i], e.result) << where;
                EXPECT_GE(e.wrong[i], 1) << where;
                EXPECT_LE(e.wrong[i], wrongMax) << where;
                // Comparing with the earlier numbers alone is enough to cover every pair once.
                for (int j = 0; j < i; ++j) EXPECT_NE(e.wrong[i], e.wrong[j]) << where;
            }
        }
        // An operator is added to seen just once and only after it was found in the level's list,
        // so equal lengths mean that none was left out.
        EXPECT_EQ(seen.size(), std::strlen(range.operators)) << "level " << range.level << " never asked all of " << range.operators;
    }
}

TEST(ComputerExercise, AProductOfOneStillGetsThreeWrongNumbersFromTwoToNine)
{
    // Level 3: 1 * 1, then wrong numbers 1 (the result, redrawn), 2, 2 (taken), 9, 3.
    const Exercise e = MakeExercise(3, Scripted({ 0, 0, 0, 1, 1, 8, 2 }));
    EXPECT_EQ(e.result, 1);
    EXPECT_EQ(e.wrong[0], 2);
    EXPECT_EQ(e.wrong[1], 9);
    EXPECT_EQ(e.wrong[2], 3);
}

TEST(ComputerExercise, TenTimesTenIsDrawnAgain)
{
    // The values 9, 9 give 10 * 10, which is refused, and drawing goes on until 8 gives the 9 of
    // 10 * 9. The last three, 0, 1 and 2, make three different wrong numbers; the zeros that
    // follow the script would only repeat the first.
    const Exercise e = MakeExercise(8, Scripted({ 9, 9, 9, 8, 0, 1, 2 }));
    EXPECT_EQ(e.a, 10);
    EXPECT_EQ(e.b, 9);
    EXPECT_EQ(e.result, 90);
}

class QuizTest : public ::testing::Test {
protected:
    // Runs after the members are built, so what a test draws from std::rand later starts at the
    // same place in each run.
    QuizTest() : quiz(measure) { std::srand(7); }

    // Ticks until the quiz is asking (state Choosing).
    void ToChoosing()
    {
        // The limit of 200 ticks turns a quiz that never asks into a failed test instead of an
        // endless loop.
        for (int i = 0; i < 200 && quiz.state != QuizState::Choosing; ++i) quiz.Tick({}, events);
        ASSERT_EQ(quiz.state, QuizState::Choosing);
    }

    // Answers by hand-placed numbers: 0 is right, 1 to 3 are wrong. The quiz must be in state
    // Choosing, or the click is not an answer.
    void ClickAnswer(int index)
    {
        // Park the numbers apart and still, well inside the walls.
        for (int i = 0; i < AnswerCount; ++i) quiz.answers[i].x = 100 + 150 * i, quiz.answers[i].y = 150;
        // The row lies at y 150 with 150 pixels between its numbers. The chosen one goes 150
        // pixels below it, so no other number covers it or pushes it away from the click.
        quiz.answers[index].x = 300, quiz.answers[index].y = 300;
        const Answer& a = quiz.answers[index];
        quiz.Tick({ static_cast<int>(a.x) + 2, static_cast<int>(a.y) + 2, true }, events);
    }

    // Ticks through the flight and the reaction back to the next exercise.
    int FinishAnswer()
    {
        // Stops at 500 ticks, so a reaction that never ends shows up in the caller's checks
        // instead of hanging the test.
        int ticks = 0;
        while (quiz.state != QuizState::NextExercise && ticks < 500) quiz.Tick({}, events), ++ticks;
        return ticks;
    }

    // Must stay declared before quiz: members are built in the order of declaration, and quiz
    // takes measure in its constructor.
    FixedMeasure measure;
    Recorder events;
    Quiz quiz;
};

TEST_F(QuizTest, LevelsAskTenThenFifteenAndWrongAnswersAddOneUpToTheCount)
{
    EXPECT_EQ(ExercisesPerLevel(5), 10);
    EXPECT_EQ(ExercisesPerLevel(6), 15);
    quiz.StartLevel(1);
    ToChoosing();
    // The count goes down when an exercise appears, not when it is answered: ten to ask, one on
    // the screen, nine remaining.
    EXPECT_EQ(quiz.remaining, 9);
    EXPECT_EQ(quiz.answers[0].width, measure.Width(quiz.answers[0].text));
    // A wrong answer first: the points go back to ten, never eleven.
    ClickAnswer(2);
    FinishAnswer();
    // The exercise on the screen had already been taken off, so putting one back gives 9 + 1 = 10.
    // The second wrong answer below goes the same way: 10, then 9 as the exercise appears, then 10
    // again.
    EXPECT_EQ(quiz.remaining, 10);
    ToChoosing();
    ClickAnswer(1);
    FinishAnswer();
    EXPECT_EQ(quiz.remaining, 10);
    int answered = 0;
    while (true) {
        QuizOutcome outcome = QuizOutcome::Playing;
        // One of these ticks either brings up the next exercise or, with none remaining, reports
        // LevelDone. The outcome is kept because the state alone does not tell the two apart here.
        for (int i = 0; i < 5 && quiz.state == QuizState::NextExercise; ++i) outcome = quiz.Tick({}, events);
        if (outcome == QuizOutcome::LevelDone) break;
        ASSERT_EQ(quiz.state, QuizState::Choosing);
        ClickAnswer(0);
        FinishAnswer();
        // Ends the loop if right answers do not bring the count down.
        ASSERT_LT(++answered, 20);
    }
    // Two wrong answers came first, yet ten right ones finish the level: the count stood at its
    // full ten again when this loop began.
    EXPECT_EQ(answered, 10);
}

TEST_F(QuizTest, TheChosenNumberFliesToJustBehindTheExerciseAndTheComputerReacts)
{
    struct Case {
        const char* name;
        int index;
        const char* sounds;
        // Ticks spent in state Reaction, counting the landing tick. Each picture of the computer's
        // face lasts two ticks.
        int reactionTicks;
    };
    const Case cases[] = {
        { "right", 0, "click good ", 2 * HappyFrames },
        { "wrong", 3, "click wrong ", 2 * AngryFrames },
    };
    for (const Case& c : cases) {
        quiz.StartLevel(2);
        events.log.clear();
        ToChoosing();
        ClickAnswer(c.index);
        ASSERT_EQ(quiz.state, QuizState::Flying) << c.name;
        EXPECT_EQ(quiz.chosen, c.index) << c.name;
        int ticks = 0;
        while (quiz.state == QuizState::Flying) quiz.Tick({}, events), ++ticks;
        EXPECT_LT(ticks, 20) << c.name;
        // Compared exactly, since the number must end on the landing spot itself and not a
        // rounding step beside it.
        EXPECT_EQ(quiz.answers[c.index].x, ExerciseX + measure.Width(quiz.exerciseText) + LandingGap) << c.name;
        EXPECT_EQ(quiz.answers[c.index].y, ExerciseY) << c.name;
        EXPECT_EQ(events.log, c.sounds) << c.name << ": judged in the tick it lands";
        ASSERT_EQ(quiz.state, QuizState::Reaction) << c.name;
        // The landing tick was the reaction's first.
        int reaction = 1;
        bool hidden = false;
        int hiddenAt = -1;
        while (quiz.state == QuizState::Reaction) {
            quiz.Tick({}, events), ++reaction;
            // Keeps the face's frame at the moment the number first disappears. A right answer
            // must never get here, which the check of hidden below makes sure of.
            if (quiz.hideChosen && !hidden) hidden = true, hiddenAt = quiz.angryFrame;
        }
        EXPECT_EQ(reaction, c.reactionTicks) << c.name;
        EXPECT_EQ(hidden, c.index != 0) << c.name;
        if (hidden) { EXPECT_EQ(hiddenAt, HideChosenFrame) << c.name; }
    }
}

// The steps of a tick run one after the other: a click in the very tick a new exercise
// appears is taken, and its number starts flying in that tick.
TEST_F(QuizTest, AClickInTheTickAnExerciseAppearsIsTaken)
{
    // The same random numbers give the same exercise, placed and pushed the same way.
    std::srand(11);
    Quiz unclicked(measure);
    unclicked.StartLevel(1);
    // This one tick builds the first exercise and gives its numbers their first push, so the
    // positions read below are those that the clicked quiz will have when it looks at the click.
    unclicked.Tick({}, events);
    ASSERT_EQ(unclicked.state, QuizState::Choosing);
    const Answer& target = unclicked.answers[0];
    // Makes sure that no later number covers the spot, or the click below would take that one
    // instead of answer 0.
    ASSERT_EQ(unclicked.AnswerAt(static_cast<int>(target.x) + 1, static_cast<int>(target.y) + 1), 0);

    // The first quiz has used up random numbers, so the seed must be set again for the second to
    // draw the same exercise and places.
    std::srand(11);
    quiz.StartLevel(1);
    events.log.clear();
    quiz.Tick({ static_cast<int>(target.x) + 1, static_cast<int>(target.y) + 1, true }, events);
    EXPECT_EQ(events.log, "click ");
    EXPECT_EQ(quiz.chosen, 0);
    EXPECT_EQ(quiz.state, QuizState::Flying);
    // The target still belongs to the unclicked quiz and marks where the number would be without a
    // click.
    EXPECT_TRUE(quiz.answers[0].x != target.x || quiz.answers[0].y != target.y) << "the flight began in the same tick";
}

TEST_F(QuizTest, AClickTakesTheLaterOfOverlappingNumbersAndAMissTakesNone)
{
    quiz.StartLevel(1);
    ToChoosing();
    // All four numbers share one place until the last is moved away, which leaves 2 as the latest
    // of those under the point (105, 105).
    for (Answer& a : quiz.answers) a.x = 100, a.y = 100, a.width = 40, a.height = 40;
    quiz.answers[3].x = 400;
    EXPECT_EQ(quiz.AnswerAt(105, 105), 2);
    // The box runs from 100 to 139, so 100 + 40 = 140 is the first pixel outside it.
    EXPECT_EQ(quiz.AnswerAt(100 + quiz.answers[2].width, 105), -1) << "the right edge lies outside";
    events.log.clear();
    quiz.Tick({ 20, 20, true }, events);
    EXPECT_EQ(quiz.state, QuizState::Choosing) << "a miss must not fly a number";
    EXPECT_EQ(quiz.chosen, -1);
    EXPECT_EQ(events.log, "");
}

// A small child aims at "7" and lands a little beside it: a number narrower or lower than a
// small hand's target is hit within that size around its middle, and not beyond.
TEST_F(QuizTest, ASmallNumberIsHitWithinAHandsSizeAroundItsMiddle)
{
    quiz.StartLevel(1);
    ToChoosing();
    // The other numbers are parked far off, so that each click below can hit number 1 or nothing.
    for (Answer& a : quiz.answers) a.x = 500, a.y = 50, a.width = 10, a.height = 10;
    Answer& seven = quiz.answers[1];
    seven.x = 200, seven.y = 200;
    // A box of 10 by 10 at (200, 200) has its middle at 205. The enlarged target runs from half a
    // side before the middle up to, but not including, half a side after it.
    const int middleX = 205, middleY = 205, half = MinTargetSide / 2;
    const struct {
        int x, y, hit;
    } clicks[] = {
        { middleX, middleY, 1 },
        { middleX - half, middleY, 1 },
        { middleX + half - 1, middleY + half - 1, 1 },
        { middleX - half - 1, middleY, -1 },
        { middleX, middleY + half, -1 },
    };
    for (const auto& click : clicks) EXPECT_EQ(quiz.AnswerAt(click.x, click.y), click.hit) << click.x << "," << click.y;
}

TEST_F(QuizTest, NumbersPushApartAndTheWallsPushBack)
{
    quiz.StartLevel(1);
    ToChoosing();
    struct Case {
        const char* name;
        double x[AnswerCount], y[AnswerCount];
        int index;
        // How far the watched number should move in one call of MoveAnswers.
        double dx, dy;
    };
    // Far apart, away from the walls, numbers stay; a neighbour 100 pixels to the right
    // pushes 1.2 to the left; the walls push 3 at 30 pixels from the edge.
    const Case cases[] = {
        { "still", { 100, 250, 400, 100 }, { 100, 100, 100, 250 }, 0, 0, 0 },
        { "neighbour", { 200, 300, 500, 100 }, { 150, 150, 150, 280 }, 0, -1.2, 0 },
        { "left wall", { 30, 300, 500, 200 }, { 150, 150, 150, 280 }, 0, 3, 0 },
        { "top wall", { 200, 400, 500, 200 }, { 30, 150, 150, 280 }, 0, 0, 3 },
    };
    // Where no push between numbers is expected, the watched one is at least 150 pixels from the
    // others; in the neighbour case just one is nearer, at 100. Each case therefore shows a single
    // force.
    for (const Case& c : cases) {
        for (int i = 0; i < AnswerCount; ++i) {
            quiz.answers[i].x = c.x[i], quiz.answers[i].y = c.y[i];
            std::strcpy(quiz.answers[i].text, "10");
            // With all boxes the same size, the distance between corners equals the distance
            // between middles, so the table can give plain corner positions.
            quiz.answers[i].width = 20, quiz.answers[i].height = 20;
        }
        quiz.MoveAnswers();
        EXPECT_NEAR(quiz.answers[c.index].x - c.x[c.index], c.dx, 1e-9) << c.name;
        EXPECT_NEAR(quiz.answers[c.index].y - c.y[c.index], c.dy, 1e-9) << c.name;
    }
}

TEST_F(QuizTest, NumbersOnTheSameCentrePartWithoutBreakingTheirPositions)
{
    quiz.StartLevel(1);
    ToChoosing();
    // With no distance between them there is no direction to push in, and dividing by that
    // distance would give positions that are not numbers.
    for (Answer& a : quiz.answers) a.x = 200, a.y = 150, a.width = 20, a.height = 20;
    for (int tick = 0; tick < 300; ++tick) quiz.MoveAnswers();
    for (const Answer& a : quiz.answers) {
        EXPECT_TRUE(std::isfinite(a.x) && std::isfinite(a.y));
    }
    // They part and stay apart: every number can be seen and clicked.
    for (int i = 0; i < AnswerCount; ++i) {
        for (int j = 0; j < i; ++j) {
            const double distance = std::hypot(quiz.answers[i].x - quiz.answers[j].x, quiz.answers[i].y - quiz.answers[j].y);
            EXPECT_GT(distance, 20) << i << " and " << j;
        }
    }
}

TEST_F(QuizTest, DriftingNumbersStayOnTheUpperScreen)
{
    // Level 10 mixes all three operators, so one-digit and two-digit numbers, with their different
    // widths, drift together.
    quiz.StartLevel(10);
    for (int exercise = 0; exercise < 30; ++exercise) {
        ToChoosing();
        for (int tick = 0; tick < 600; ++tick) {
            quiz.Tick({}, events);
            for (const Answer& a : quiz.answers) {
                ASSERT_GT(a.x, 0);
                ASSERT_LT(a.x + a.width, 640);
                ASSERT_GT(a.y, 0);
                ASSERT_LT(a.y + a.height, 380);
            }
        }
        // Goes on to the next exercise without answering. Setting the count back to 5 each time
        // keeps the level from running out, since 30 exercises are more than the 15 it asks.
        quiz.state = QuizState::NextExercise;
        quiz.remaining = 5;
    }
}

} // namespace
