// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "games/hats/shell_game.h"

using namespace hats;

namespace {

// Steps the shell game by hand, without a screen, and checks its phases, shuffles, guesses, lives
// and growing speed. Recorder turns the game's callbacks into words in one log, so a single string
// comparison covers both their order and their number. The tests call StartGame first, use
// RunUntilGuess to get through the showing and the shuffle, and then Guess to click a hat and wait
// for its lift. A right guess leads to the lowering, which has to be stepped through before the
// next turn begins. Fixed seeds keep the runs repeatable.
class Recorder : public HatsEvents {
public:
    void OnShuffleStart() override { log += "shake "; }
    void OnShuffleEnd() override { log += "still "; }
    void OnRightGuess() override { log += "good "; }
    void OnWrongGuess() override { log += "wrong "; }
    std::string log;
};

// One tick as the screen runs it: the timer first, then the rules.
HatsOutcome Step(ShellGame& game, Recorder& events, HatsInput input = {})
{
    game.StepTimer();
    return game.Tick(input, events);
}

void RunUntilGuess(ShellGame& game, Recorder& events)
{
    // The tick limit turns a shuffle that never ends into a failed assertion instead of a hang.
    // The assertion leaves only this helper; the calling test goes on.
    for (int tick = 0; tick < 100000 && game.phase != Phase::WaitingForGuess; ++tick) Step(game, events);
    ASSERT_EQ(game.phase, Phase::WaitingForGuess);
}

HatsInput ClickOn(const HatsHat& hat)
{
    return HatsInput { static_cast<int>(hat.x), static_cast<int>(hat.y), true };
}

// Clicks a hat and lets it rise; the outcome of the tick that decides.
HatsOutcome Guess(ShellGame& game, Recorder& events, int hat)
{
    // Only this first tick carries the click; the ones after it use the empty input. The loop also
    // stops at an outcome other than Playing, so a game over reaches the caller.
    HatsOutcome outcome = Step(game, events, ClickOn(game.hats[hat]));
    while (game.phase == Phase::Lifting && outcome == HatsOutcome::Playing) outcome = Step(game, events);
    return outcome;
}

// Gives the lowest index that is neither the button's hat nor `skip`: with the button under hat 0
// and skip 1 it is hat 2. The default -1 matches no hat, so nothing more is skipped.
int WrongHat(const ShellGame& game, int skip = -1)
{
    for (int i = 0; i < HatCount; ++i) {
        if (i != game.buttonHat && i != skip) return i;
    }
    return -1;
}

// Plays a right guess through the lowering into the next turn.
void GuessRight(ShellGame& game, Recorder& events)
{
    RunUntilGuess(game, events);
    Guess(game, events, game.buttonHat);
    while (game.phase == Phase::Lowering) Step(game, events);
}

} // namespace

TEST(ShellGameTest, AGameStartsWithEveryHatAtItsPlaceAndTheFirstTurnShown)
{
    ShellGame game(1);
    Recorder events;
    game.StartGame(events);
    EXPECT_EQ(game.turn, 1) << "the first turn shows 1";
    EXPECT_EQ(game.lives, 2);
    EXPECT_EQ(game.movesSetUp, 1) << "the first move waits for the shuffle";
    EXPECT_EQ(game.phase, Phase::ShowingButton);
    EXPECT_EQ(game.timer, 60);
    for (int i = 0; i < HatCount; ++i) {
        EXPECT_EQ(game.hats[i].x, PlaceX[i]);
        EXPECT_EQ(game.hats[i].fromPlace, i);
    }
    // The button's hat rises 150 pixels and sinks back before the shuffle.
    float highest = RestY;
    // Screen y grows downwards, so the highest point of the hat is the smallest y seen.
    while (game.phase == Phase::ShowingButton) {
        Step(game, events);
        highest = std::min(highest, game.ButtonHat().y);
    }
    EXPECT_NEAR(highest, RestY - LiftHeight, 1.0f);
    // The single word also shows that StartGame itself reports nothing and that the shuffle is
    // announced once.
    EXPECT_EQ(events.log, "shake ");
}

TEST(ShellGameTest, TheButtonStaysUnderItsHatAndEveryMoveIsAShuffleOfThePlaces)
{
    for (uint32_t seed : { 1u, 2u, 3u, 99u }) {
        ShellGame game(seed);
        Recorder events;
        game.StartGame(events);
        const int button = game.buttonHat;
        int ticks = 0, moves = 0, stillHats = 0;
        while (game.phase != Phase::WaitingForGuess && ticks++ < 100000) {
            const int before = game.movesSetUp;
            Step(game, events);
            // Progress may pass 1 by less than one step before the next move is set up; at the
            // first turn's speed of 0.05 it stays below 1.05.
            for (const HatsHat& hat : game.hats) EXPECT_TRUE(hat.progress >= 0 && hat.progress < 1.0f + game.shuffleSpeed);
            // A changed count marks the tick on which a new move was set up; the checks below make
            // sense only then.
            if (game.movesSetUp == before) continue;
            ++moves;
            std::set<int> places;
            for (const HatsHat& hat : game.hats) {
                EXPECT_TRUE(hat.AtRest() || hat.progress == 0) << "a new move starts from its beginning";
                places.insert(hat.toPlace);
                stillHats += hat.AtRest();
            }
            // Three different targets for three hats mean that no two hats end a move at the same
            // place.
            EXPECT_EQ(places.size(), 3u) << "seed " << seed;
        }
        EXPECT_EQ(game.buttonHat, button) << "the button belongs to a hat, not a place";
        EXPECT_EQ(events.log, "shake still ") << "seed " << seed;
        // StartGame set up the first move before this loop began counting, so the moves counted
        // here are the second to the thirteenth.
        EXPECT_EQ(moves, 12) << "twelve moves carried out, and the thirteenth set up waits";
        std::set<int> places;
        for (const HatsHat& hat : game.hats) {
            places.insert(hat.fromPlace);
            // An exact comparison: once the shuffle ends, a hat must stand precisely on its place,
            // not just near it.
            EXPECT_EQ(hat.x, PlaceX[hat.fromPlace]);
            EXPECT_EQ(hat.y, RestY);
        }
        EXPECT_EQ(places.size(), 3u);
        EXPECT_GT(stillHats, 0) << "some moves leave a hat where it stands";
    }
}

TEST(ShellGameTest, AHatTurnsBackAtMostOnceAMoveWhenItPassesSixTenths)
{
    ShellGame game(5);
    Recorder events;
    game.StartGame(events);
    while (game.phase == Phase::ShowingButton) Step(game, events);
    int reversals = 0;
    while (game.phase == Phase::Shuffling) {
        // A copy, because the tick changes the hats in place and the checks need both states.
        const std::array<HatsHat, HatCount> before = game.hats;
        const int movesBefore = game.movesSetUp;
        Step(game, events);
        // When a new move was set up in this tick, the two states belong to different moves and
        // can't be compared.
        if (game.movesSetUp != movesBefore) continue;
        for (int i = 0; i < HatCount; ++i) {
            const HatsHat& was = before[i];
            const HatsHat& now = game.hats[i];
            if (was.AtRest()) {
                EXPECT_EQ(now.x, was.x) << "a hat whose move keeps its place stands still";
                continue;
            }
            // Only the tick on which the flag goes from false to true is of interest. The flag
            // stays set for the rest of the move, which is what keeps a hat from turning twice.
            if (!now.reversed || was.reversed) continue;
            ++reversals;
            EXPECT_LT(was.progress, TurnBackPoint);
            EXPECT_GE(was.progress + game.shuffleSpeed, TurnBackPoint);
            EXPECT_EQ(now.fromPlace, was.toPlace);
            EXPECT_EQ(now.toPlace, was.fromPlace);
            // The same spot measured from the other end: a hat at 0.58 on its way from place 0 to
            // 2 is at 0.42 on its way from 2 to 0. The turn takes the place of that tick's
            // advance, so the hat doesn't jump.
            EXPECT_FLOAT_EQ(now.progress, 1.0f - was.progress);
        }
    }
    EXPECT_GT(reversals, 0) << "some hats turn back in twelve moves";
}

TEST(ShellGameTest, AWrongGuessCostsOneLifeATurnAndTheHatStaysUp)
{
    ShellGame game(11);
    Recorder events;
    game.StartGame(events);
    RunUntilGuess(game, events);
    // Drops the shuffle's "shake still ", so that the log holds only what the guesses cause.
    events.log.clear();
    const int wrong = WrongHat(game);
    EXPECT_EQ(Guess(game, events, wrong), HatsOutcome::Playing);
    EXPECT_EQ(events.log, "wrong ");
    EXPECT_EQ(game.lives, 1);
    EXPECT_EQ(game.phase, Phase::WaitingForGuess);
    EXPECT_NEAR(game.hats[wrong].y, RestY - LiftHeight, 1.0f);

    // Clicking the raised hat again does nothing.
    Step(game, events, HatsInput { PlaceX[game.hats[wrong].fromPlace], RestY - 150, true });
    EXPECT_EQ(game.phase, Phase::WaitingForGuess);

    // The other wrong hat: no sound, no life.
    EXPECT_EQ(Guess(game, events, WrongHat(game, wrong)), HatsOutcome::Playing);
    EXPECT_EQ(events.log, "wrong ");
    EXPECT_EQ(game.lives, 1);

    // The right one: both raised hats come down, and the next turn is longer and faster.
    EXPECT_EQ(Guess(game, events, game.buttonHat), HatsOutcome::Playing);
    EXPECT_EQ(events.log, "wrong good ");
    while (game.phase == Phase::Lowering) Step(game, events);
    for (const HatsHat& hat : game.hats) EXPECT_NEAR(hat.y, RestY, 1.0f);
    EXPECT_EQ(game.turn, 2);
    // One right guess adds 3 moves to the first turn's 12, and 0.015 to its speed of 0.05.
    EXPECT_EQ(game.movesPerTurn, 15);
    EXPECT_FLOAT_EQ(game.shuffleSpeed, 0.065f);
    // The limit of one life is per turn, so the flag has to be set again when the second turn
    // starts.
    EXPECT_TRUE(game.mayLose);
}

TEST(ShellGameTest, AClickAwayFromTheHatsPicksNone)
{
    ShellGame game(4);
    Recorder events;
    game.StartGame(events);
    RunUntilGuess(game, events);
    const HatsHat& hat = game.hats[0];
    // The last accepted and first refused offsets show a round area, not a square one. Offset
    // 56,56 is about 79.2 pixels from the middle and picks; 57,57 is about 80.6 and doesn't.
    const struct {
        int dx, dy;
        bool picks;
    } cases[] = { { 0, 0, true }, { 79, 0, true }, { 80, 0, false }, { 56, 56, true }, { 57, 57, false }, { 0, -200, false } };
    for (const auto& c : cases) {
        // Each case clicks in its own copy, because a click that picks a hat ends the waiting for
        // a guess and would spoil the next case.
        ShellGame copy = game;
        Step(copy, events, HatsInput { static_cast<int>(hat.x) + c.dx, static_cast<int>(hat.y) + c.dy, true });
        EXPECT_EQ(copy.phase == Phase::Lifting, c.picks) << c.dx << "," << c.dy;
    }
}

TEST(ShellGameTest, WithNoSpareLifeTheNextFirstWrongGuessEndsTheGame)
{
    ShellGame game(8);
    Recorder events;
    game.StartGame(events);
    // Each round spends one life with a wrong guess, then guesses right to reach the next turn. A
    // second wrong guess in the same turn would cost nothing, so the lives can't be spent in one
    // turn.
    for (int life = 2; life > 0; --life) {
        RunUntilGuess(game, events);
        ASSERT_EQ(Guess(game, events, WrongHat(game)), HatsOutcome::Playing);
        EXPECT_EQ(game.lives, life - 1);
        Guess(game, events, game.buttonHat);
        while (game.phase == Phase::Lowering) Step(game, events);
    }
    RunUntilGuess(game, events);
    EXPECT_EQ(Guess(game, events, WrongHat(game)), HatsOutcome::GameOver);

    // A new game after the game-over dialog.
    game.StartGame(events);
    EXPECT_EQ(game.lives, 2);
    EXPECT_EQ(game.turn, 1);
    // The two right guesses above had raised the moves to 18 and the speed to 0.08, so these
    // checks show that StartGame puts both back.
    EXPECT_EQ(game.movesPerTurn, 12);
    EXPECT_FLOAT_EQ(game.shuffleSpeed, 0.05f);
}

TEST(ShellGameTest, RightGuessesRaiseTheMovesToThirtyAndTheSpeedToAFifth)
{
    ShellGame game(21);
    Recorder events;
    game.StartGame(events);
    // Moves follow 12 + 3n up to 30, reached at six right guesses. Speed follows 0.05 + 0.015n up
    // to 0.2, reached at ten; twelve would give 0.23 without the limit.
    const struct {
        int rightGuesses;
        int moves;
        float speed;
    } expected[] = { { 1, 15, 0.065f }, { 5, 27, 0.125f }, { 6, 30, 0.14f }, { 7, 30, 0.155f }, { 10, 30, 0.2f }, { 12, 30, 0.2f } };
    // Counts on across the rows, since all of them are stages of one game; the rows must therefore
    // stay in rising order.
    int guesses = 0;
    for (const auto& e : expected) {
        while (guesses < e.rightGuesses) GuessRight(game, events), ++guesses;
        EXPECT_EQ(game.movesPerTurn, e.moves) << guesses << " right guesses";
        // The tolerance allows for the rounding of repeated float additions, while the limit below
        // is checked exactly.
        EXPECT_NEAR(game.shuffleSpeed, e.speed, 1e-5) << guesses << " right guesses";
        EXPECT_LE(game.shuffleSpeed, MaxShuffleSpeed);
    }
    EXPECT_EQ(game.turn, 13);
    EXPECT_EQ(game.lives, 2);
}

TEST(ShellGameTest, ThePhaseTimerRunsOnWhileTheGameIsPaused)
{
    ShellGame game(2);
    Recorder events;
    game.StartGame(events);
    // Paused for longer than the showing lasts: only the timer steps.
    for (int i = 0; i < 100; ++i) game.StepTimer();
    // A hundred steps from 60 would reach -40; the timer stops at -1 instead.
    EXPECT_EQ(game.timer, -1);
    EXPECT_EQ(game.phase, Phase::ShowingButton);
    // Tick is called without StepTimer here: the phase changes in Tick alone, which is why it was
    // still ShowingButton after the timer had run out.
    game.Tick({}, events);
    EXPECT_EQ(game.phase, Phase::Shuffling) << "the phase ends at once when the game resumes";
    EXPECT_NEAR(game.ButtonHat().y, RestY, 10.0f) << "the hat jumps to its end height";
}

TEST(ShellGameTest, TheSameSeedPlaysTheSameShuffle)
{
    ShellGame a(42), b(42);
    Recorder events;
    a.StartGame(events);
    b.StartGame(events);
    // The two games are stepped in turn, so a random source shared between them would make their
    // shuffles drift apart.
    for (int i = 0; i < 500; ++i) {
        Step(a, events);
        Step(b, events);
        ASSERT_EQ(a.hats[0].x, b.hats[0].x);
        ASSERT_EQ(a.hats[2].toPlace, b.hats[2].toPlace);
    }
    EXPECT_EQ(a.buttonHat, b.buttonHat);
}
