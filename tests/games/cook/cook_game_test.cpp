// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/cook/cook_game.h"

using namespace cook;

namespace {

// Drives CookGame directly, without a screen, and checks it through its fields and the events it
// sends, which Recorder joins into one string so that a single comparison covers their order and
// slots. Tick moves and judges pigs and plates, while CookTurn handles the keys and the throw; the
// tests call the two separately, so each one runs just the half it is about. The helpers build a
// game in which nothing moves or comes in by itself, then write pigs and plates straight into its
// slots.
struct Recorder : CookEvents {
    void OnPlateBreak() override { log += "break "; }
    void OnPlateCaught() override { log += "catch "; }
    void OnPlatePut() override { log += "put "; }
    void OnPigEnters(int slot) override { log += "enter" + std::to_string(slot) + " "; }
    void OnPigEats(int slot) override { log += "eat" + std::to_string(slot) + " "; }
    void OnPigWalks(int slot) override { log += "walk" + std::to_string(slot) + " "; }
    void OnPigLeaves(int slot) override { log += "leave" + std::to_string(slot) + " "; }
    // Holds the latest value instead of adding to the log: this call tells whether any pig is
    // eating, and its words would clutter the log of cases that are about something else.
    void OnEating(bool anyone) override { eating = anyone; }
    void OnCookMove() override { log += "move "; }
    void OnThrowStart() override { log += "throw "; }
    // With true the cook drops his plate because a level's end has begun; with false he stands up
    // again for the next level.
    void OnCookEnding(bool ended) override { log += ended ? "drop " : "default "; }
    std::string log;
    bool eating = false;
};

// A level where nothing moves unless a case says so and no pig comes in by itself.
CookLevel StillLevel()
{
    CookLevel level;
    level.plateFullSpeed = level.plateEmptySpeed = level.pigHungrySpeed = level.pigEatingSpeed = 0;
    // Long enough that a pig set to eating goes on eating through the cases that run just a few
    // ticks.
    level.pigEatingTime = 1000;
    // No pigs to send and none on the screen counts as a won level, so a test that wants to go on
    // playing must set the game's pigsToFeed after the start.
    level.pigsToFeed = 0;
    // Room for no pigs at all, which keeps the entrance shut even when pigsToFeed is above zero.
    level.pigsOnScreen = 0;
    return level;
}

CookGame StillGame(const CookLevel& level = StillLevel())
{
    CookGame game;
    // An entrance needs a 0 from the first draw, so a constant 1 always says no.
    game.random = [] { return 1; };
    game.Start(level);
    return game;
}

// Puts a pig into a slot as if it had come in earlier; a pig already in that slot is written over.
void AddPig(CookGame& game, int slot, int counter, float position, int state, int eatingTime = 0)
{
    game.pigs[slot] = CookPig { counter, position, state, eatingTime };
    // Writing into the slot goes around the game's own entrance, so the count has to be raised by
    // hand. The game uses it to limit entrances and lowers it when a pig leaves.
    ++game.pigsOnScreen;
    // Keeps the level from counting as won while the case runs.
    game.pigsToFeed = 1;
}

void AddPlate(CookGame& game, int slot, int counter, float distance, int state) { game.plates[slot] = CookPlate { counter, distance, state }; }

} // namespace

// One tick on a single counter: where plates and pigs stand decides what happens.
TEST(CookGameTest, Lanes)
{
    // Each case starts a new game and runs one tick, so the log holds just what that one
    // arrangement brings about.
    struct Case {
        const char* name;
        // Empty plates are caught on the cook's own counter alone, so most cases keep him on
        // counter 1, away from the action on counter 0.
        int cookCounter;
        std::vector<CookPig> pigs;
        std::vector<CookPlate> plates;
        const char* log;
        bool lost;
        int pigState;  // of slot 0, when there is a pig
    };
    // Counter 0's x is 456; a hungry pig at position p eats a plate strictly between p + 55
    // and p + 65.
    const Case cases[] = {
        { "plate just short of the eating window", 1, { { 0, 100, PigHungry, 0 } }, { { 0, 155, PlateFull } }, "", false, PigHungry },
        { "plate inside the window's near end", 1, { { 0, 100, PigHungry, 0 } }, { { 0, 155.5f, PlateFull } }, "eat0 ", false, PigEating },
        { "plate inside the window's far end", 1, { { 0, 100, PigHungry, 0 } }, { { 0, 164.5f, PlateFull } }, "eat0 ", false, PigEating },
        { "plate just past the eating window", 1, { { 0, 100, PigHungry, 0 } }, { { 0, 165, PlateFull } }, "", false, PigHungry },
        { "plate on another counter", 1, { { 0, 100, PigHungry, 0 } }, { { 1, 160, PlateFull } }, "", false, PigHungry },
        { "an eating pig eats no plate", 1, { { 0, 100, PigEating, 0 } }, { { 0, 160, PlateFull } }, "", false, PigEating },
        { "full plate not yet off the end", 1, {}, { { 0, 455.5f, PlateFull } }, "", false, -1 },
        { "full plate falls off the left end", 1, {}, { { 0, 456, PlateFull } }, "break ", true, -1 },
        { "empty plate caught near the cook", 0, {}, { { 0, 31.5f, PlateEmpty } }, "catch ", false, -1 },
        { "empty plate caught only once past the cook breaks", 0, {}, { { 0, -1, PlateEmpty } }, "catch break ", true, -1 },
        { "empty plate too far to catch", 0, {}, { { 0, 32, PlateEmpty } }, "", false, -1 },
        { "empty plate on another counter", 1, {}, { { 0, 10, PlateEmpty } }, "", false, -1 },
        { "empty plate slides past the cook", 1, {}, { { 0, -0.5f, PlateEmpty } }, "break ", true, -1 },
        { "hungry pig short of the cook", 1, { { 0, -24.5f, PigHungry, 0 } }, {}, "", false, PigHungry },
        { "hungry pig reaches the cook", 1, { { 0, -25, PigHungry, 0 } }, {}, "", true, PigHungry },
        { "eating pig pushed out at the left", 1, { { 0, 456, PigEating, 0 } }, {}, "leave0 ", false, PigFree },
        { "eating pig not yet out", 1, { { 0, 455.5f, PigEating, 0 } }, {}, "", false, PigEating },
    };
    for (const Case& c : cases) {
        // All speeds are zero, so the table's positions are the very ones the rules judge: with
        // the pig at 100, a plate at 155 is outside the eating window and one at 155.5 is inside.
        CookGame game = StillGame();
        // Cases without a pig would otherwise be won in this tick and report EndStarted for the
        // wrong reason.
        game.pigsToFeed = 1;
        game.cookCounter = c.cookCounter;
        for (size_t i = 0; i < c.pigs.size(); ++i) AddPig(game, static_cast<int>(i), c.pigs[i].counter, c.pigs[i].position, c.pigs[i].state);
        for (size_t i = 0; i < c.plates.size(); ++i) AddPlate(game, static_cast<int>(i), c.plates[i].counter, c.plates[i].distance, c.plates[i].state);
        Recorder events;
        const CookPhase phase = game.Tick(events);
        EXPECT_EQ(events.log, c.log) << c.name;
        // The level's pigs are not all fed in any case, so an ending that starts here can only be
        // a loss.
        EXPECT_EQ(phase == CookPhase::EndStarted, c.lost) << c.name;
        EXPECT_FALSE(game.won) << c.name;
        if (c.pigState >= 0) { EXPECT_EQ(game.pigs[0].state, c.pigState) << c.name; }
    }
}

TEST(CookGameTest, PlatesAndPigsMoveAtTheLevelsSpeeds)
{
    CookLevel level = StillLevel();
    level.plateFullSpeed = 5;
    level.plateEmptySpeed = 3;
    level.pigHungrySpeed = 0.5f;
    level.pigEatingSpeed = 2;
    CookGame game = StillGame(level);
    // Both plates are on other counters, so the cook cannot catch one and change the picture.
    game.cookCounter = 2;
    AddPig(game, 0, 0, 300, PigHungry);
    AddPig(game, 1, 1, 300, PigEating);
    AddPlate(game, 0, 0, 10, PlateFull);
    AddPlate(game, 1, 1, 200, PlateEmpty);
    Recorder events;
    game.Tick(events);
    // Positions are measured from the cook's end of the counter. A hungry pig and an empty plate
    // come towards him, so their numbers fall; an eating pig and a full plate go away from him, so
    // theirs rise.
    EXPECT_FLOAT_EQ(game.pigs[0].position, 299.5f);
    EXPECT_FLOAT_EQ(game.pigs[1].position, 302);
    EXPECT_FLOAT_EQ(game.plates[0].distance, 15);
    EXPECT_FLOAT_EQ(game.plates[1].distance, 197);
    EXPECT_TRUE(events.eating);
    // The picture's x counts from the left and the position from the right, hence the subtraction
    // from the counter's x: 470 - 302 - 120 = 48.
    EXPECT_EQ(CookGame::PigX(game.pigs[1]), 470 - 302 - 120);
}

// A pig that has eaten long enough is hungry again and sends the plate back from its mouth.
TEST(CookGameTest, AnEatenPlateComesBackFromThePigsMouth)
{
    CookLevel level = StillLevel();
    level.pigEatingTime = 3;
    level.pigEatingSpeed = 1;
    CookGame game = StillGame(level);
    // One tick short of the level's eating time of 3. The first tick moves the pig to 201 and
    // counts up to 3; the second finds the time reached and turns it hungry.
    AddPig(game, 0, 2, 200, PigEating, 2);
    Recorder events;
    game.Tick(events);
    EXPECT_EQ(game.pigs[0].eatingTime, 3) << "counted after the pig moved";
    EXPECT_EQ(game.pigs[0].state, PigEating);
    game.Tick(events);
    EXPECT_EQ(events.log, "walk0 ");
    EXPECT_EQ(game.pigs[0].state, PigHungry);
    EXPECT_EQ(game.pigs[0].eatingTime, 0);
    EXPECT_EQ(game.plates[0].state, PlateEmpty);
    EXPECT_EQ(game.plates[0].counter, 2);
    // Still 201 and not 202: in the tick in which the pig turns hungry it is not pushed back any
    // further. The new plate has not moved, as empty plates have no speed in this level.
    EXPECT_FLOAT_EQ(game.plates[0].distance, 201 + MouthOffset);
    EXPECT_FALSE(events.eating);

    // With every plate slot taken the pig still turns hungry but sends nothing.
    CookGame full = StillGame(level);
    // The plates stand still at 300, too far from the cook to be caught or to break, so no slot
    // becomes free during the tick.
    for (int slot = 0; slot < PlateSlots; ++slot) AddPlate(full, slot, 0, 300, PlateEmpty);
    AddPig(full, 0, 2, 200, PigEating, 3);
    Recorder quiet;
    full.Tick(quiet);
    EXPECT_EQ(full.pigs[0].state, PigHungry);
    // The walking event goes with the plate sent back, so without a free slot even that is
    // missing.
    EXPECT_EQ(quiet.log, "");
}

TEST(CookGameTest, EatingTimeStopsAtItsLimit)
{
    CookGame game = StillGame();
    // The level's eating time of 1000 must lie beyond this limit, or the pig would turn hungry and
    // its count would go back to zero.
    AddPig(game, 0, 0, 100, PigEating, MaxEatingTime);
    Recorder events;
    game.Tick(events);
    EXPECT_EQ(game.pigs[0].eatingTime, MaxEatingTime);
}

// A pig pushed out ends the pigs' turn: the pigs in later slots stand still in that tick.
TEST(CookGameTest, APigLeavingEndsThePigsTurn)
{
    CookLevel level = StillLevel();
    level.pigHungrySpeed = 1;
    CookGame game = StillGame(level);
    AddPig(game, 0, 1, 200, PigHungry);
    // Stands exactly at counter 0's x, so it is out at once. It sits in the middle slot to show
    // both sides: slot 0 has had its move by then, slot 2 has not.
    AddPig(game, 1, 0, 456, PigEating);
    AddPig(game, 2, 2, 200, PigHungry);
    Recorder events;
    game.Tick(events);
    EXPECT_EQ(events.log, "leave1 ");
    EXPECT_FLOAT_EQ(game.pigs[0].position, 199);
    EXPECT_FLOAT_EQ(game.pigs[2].position, 200);
    EXPECT_EQ(game.pigsOnScreen, 2);
}

// Pigs come in on counters whose entrance is clear, while the level has pigs to send and room.
TEST(CookGameTest, Entrances)
{
    struct Case {
        const char* name;
        std::vector<float> busyPositions;  // hungry pigs on counters 0, 1, 2; < 0: none
        // The limit counts the pigs already standing there, so two pigs with a limit of 2 leave no
        // room even though counter 2 is clear.
        int pigsOnScreen;                  // the level's largest number
        // Pigs still to come in. It goes down when a pig enters, not when one has been fed.
        int pigsToFeed;
        std::vector<int> randoms;
        int enteredCounter;  // -1: no pig comes in
    };
    // The first random number decides whether a pig comes at all, and 0 means yes. The second
    // picks among the clear counters only: with counter 0 blocked, pick 0 means counter 1. A pig
    // blocks its counter while it is less than 120 from the entrance, so 456 - 119 blocks and 456
    // - 120 does not.
    const Case cases[] = {
        { "all clear, first pick", { -1, -1, -1 }, 3, 5, { 0, 0 }, 0 },
        { "all clear, third pick", { -1, -1, -1 }, 3, 5, { 0, 2 }, 2 },
        { "the dice say no", { -1, -1, -1 }, 3, 5, { 1, 0 }, -1 },
        { "counter 0 busy at its entrance", { 456 - 119, -1, -1 }, 3, 5, { 0, 0 }, 1 },
        { "a pig 120 in no longer blocks", { 456 - 120, -1, -1 }, 3, 5, { 0, 0 }, 0 },
        { "all three busy", { 400, 400, 400 }, 9, 5, { 0, 0 }, -1 },
        { "as many pigs as the level allows", { 100, 100, -1 }, 2, 5, { 0, 0 }, -1 },
        { "no pig left to come", { -1, -1, 100 }, 3, 0, { 0, 0 }, -1 },
    };
    for (const Case& c : cases) {
        CookLevel level = StillLevel();
        level.pigsOnScreen = c.pigsOnScreen;
        CookGame game = StillGame(level);
        int slot = 0;
        for (int counter = 0; counter < Counters; ++counter) {
            if (c.busyPositions[counter] < 0) continue;
            // Slots are filled from 0 without gaps, so afterwards slot is the first free one,
            // where the new pig is expected.
            AddPig(game, slot++, counter, c.busyPositions[counter], PigHungry);
        }
        // Must follow the loop above, because AddPig sets this to 1.
        game.pigsToFeed = c.pigsToFeed;
        size_t next = 0;
        // Set after the start in place of the constant 1. Once the script is used up, further
        // draws say no again.
        game.random = [&] { return next < c.randoms.size() ? c.randoms[next++] : 1; };
        const int before = game.pigsOnScreen;
        Recorder events;
        game.Tick(events);
        if (c.enteredCounter < 0) {
            EXPECT_EQ(game.pigsOnScreen, before) << c.name;
            EXPECT_EQ(game.pigsToFeed, c.pigsToFeed) << c.name;
            continue;
        }
        EXPECT_EQ(events.log, "enter" + std::to_string(slot) + " ") << c.name;
        EXPECT_EQ(game.pigs[slot].counter, c.enteredCounter) << c.name;
        // A new pig stands at the far end of its counter, its position equal to the counter's x.
        // Its picture therefore begins one picture offset left of the screen's edge, and it walks
        // into view from there.
        EXPECT_FLOAT_EQ(game.pigs[slot].position, static_cast<float>(CounterX[c.enteredCounter])) << c.name;
        EXPECT_EQ(CookGame::PigX(game.pigs[slot]), -PigPictureOffset) << c.name;
        EXPECT_EQ(game.pigs[slot].state, PigHungry) << c.name;
        EXPECT_EQ(game.pigsOnScreen, before + 1) << c.name;
        EXPECT_EQ(game.pigsToFeed, c.pigsToFeed - 1) << c.name;
    }
}

TEST(CookGameTest, ALevelWithoutPigsIsWonOnItsFirstTick)
{
    CookGame game = StillGame();
    Recorder events;
    // Nobody is left to come and nobody is on the screen, which is all that winning takes.
    EXPECT_EQ(game.Tick(events), CookPhase::EndStarted);
    EXPECT_TRUE(game.won);
}

// The end of a level is shown for 60 ticks; pigs and plates stand still meanwhile.
TEST(CookGameTest, TheEndingLastsSixtyTicksWithEverythingStill)
{
    CookLevel level = StillLevel();
    level.pigHungrySpeed = 1;
    CookGame game = StillGame(level);
    AddPig(game, 0, 0, 300, PigHungry);
    AddPig(game, 1, 1, 300, PigEating);
    // Already at the end of counter 0, so the first tick breaks it and the level is lost straight
    // away.
    AddPlate(game, 0, 0, 456, PlateFull);
    Recorder events;
    EXPECT_EQ(game.Tick(events), CookPhase::EndStarted);
    EXPECT_FALSE(game.won);
    // The tick that started the ending is the first. The loop adds those that report Ending, which
    // makes 59, and the tick that leaves the loop is the sixtieth.
    int endingTicks = 1;
    while (game.Tick(events) == CookPhase::Ending) ++endingTicks;
    EXPECT_EQ(endingTicks, EndingTicks - 1) << "the tick that ends it makes the sixtieth";
    // Over is not reported just once: a further tick gives it again until a new level starts.
    EXPECT_EQ(game.Tick(events), CookPhase::Over);
    // Moved from 300 to 299 in the tick that lost the level, and not once in the ticks after it.
    EXPECT_FLOAT_EQ(game.pigs[0].position, 299);
    // Counted from 0 in each of the sixty ticks and in the extra one above: 61.
    EXPECT_EQ(game.pigs[1].eatingTime, EndingTicks + 1) << "eating goes on being counted";

    // Starting again must clear the slots and the ending, as the same game object goes on from
    // level to level.
    game.Start(level);
    EXPECT_EQ(game.ending, 0);
    EXPECT_EQ(game.pigsOnScreen, 0);
    EXPECT_EQ(game.plates[0].state, PlateFree);
}

// The cook's handler: steps between counters, starts a throw, and lets the plate go only on
// the throw frame of his animation.
TEST(CookGameTest, TheCook)
{
    struct Step {
        CookInput input;
        // The frame of the cook's animation at that call. CookTurn is given it from outside and
        // does not count it itself, so the steps may jump from 40 to 59.
        int frame;
    };
    struct Case {
        const char* name;
        int startCounter;
        std::vector<Step> steps;
        int counter;
        const char* log;
        bool throwing;
    };
    // The fields stand in the order up, down, fire.
    const CookInput none {}, up { true, false, false }, down { false, true, false }, fire { false, false, true };
    // Down is handled before up, and the press after both. Both keys on counter 1 go to 2 and back
    // to 1 with a single move event, and down with a press moves first and throws from counter 2.
    // A move key ends a waiting throw even where the cook has nowhere to go. A throw that misses
    // frame 59 is not lost but stays waiting, which is why frames 58 and 60 leave throwing true.
    const Case cases[] = {
        { "down steps down", 1, { { down, 0 } }, 2, "move ", false },
        { "up at the top still moves", 0, { { up, 0 } }, 0, "move ", false },
        { "down at the bottom still moves", 2, { { down, 0 } }, 2, "move ", false },
        { "both keys together: down then up", 1, { { { true, true, false }, 0 } }, 1, "move ", false },
        { "a throw waits for its frame", 1, { { fire, 40 }, { none, 58 } }, 1, "throw ", true },
        { "the plate goes down on frame 59", 1, { { fire, 40 }, { none, 59 } }, 1, "throw put ", false },
        { "frame 60 is too late", 1, { { fire, 40 }, { none, 60 } }, 1, "throw ", true },
        { "frame 59 without a throw puts nothing", 1, { { none, 59 } }, 1, "", false },
        { "a second press during a throw does nothing", 1, { { fire, 40 }, { fire, 50 } }, 1, "throw ", true },
        { "a move cancels the throw", 1, { { fire, 40 }, { up, 59 } }, 0, "throw move ", false },
        { "up at the top cancels the throw", 0, { { fire, 40 }, { up, 59 } }, 0, "throw move ", false },
        { "a move and a press in one tick throw", 1, { { { false, true, true }, 40 } }, 2, "move throw ", true },
    };
    for (const Case& c : cases) {
        CookGame game = StillGame();
        game.pigsToFeed = 1;
        game.cookCounter = c.startCounter;
        Recorder events;
        // Only the cook's half runs, so plates he puts down do not slide and no level can end in
        // between.
        for (const Step& step : c.steps) game.CookTurn(step.input, step.frame, events);
        EXPECT_EQ(game.cookCounter, c.counter) << c.name;
        EXPECT_EQ(events.log, c.log) << c.name;
        EXPECT_EQ(game.Throwing(), c.throwing) << c.name;
    }
}

TEST(CookGameTest, AThrownPlateStartsAtTheCooksCounter)
{
    CookGame game = StillGame();
    game.pigsToFeed = 1;
    game.cookCounter = 2;
    Recorder events;
    game.CookTurn(CookInput { false, false, true }, 0, events);
    game.CookTurn(CookInput {}, ThrowFrame, events);
    EXPECT_EQ(game.plates[0].state, PlateFull);
    EXPECT_EQ(game.plates[0].counter, 2);
    // The plate starts at the cook's end of the counter. It has not slid yet, because only Tick
    // moves plates and none has run.
    EXPECT_FLOAT_EQ(game.plates[0].distance, 0);

    // With all plate slots taken nothing is put down, and the throw is over.
    for (int slot = 0; slot < PlateSlots; ++slot) AddPlate(game, slot, 0, 100, PlateFull);
    events.log.clear();
    game.CookTurn(CookInput { false, false, true }, 0, events);
    game.CookTurn(CookInput {}, ThrowFrame, events);
    // No "put" follows. The throw still has to end, or the cook would stay busy and ignore the
    // next press.
    EXPECT_EQ(events.log, "throw ");
    EXPECT_FALSE(game.Throwing());
}

// While a level's end is shown the cook does nothing; he drops his plate when it starts and
// stands up again with the next level. A throw cut short by the ending does not outlive it.
TEST(CookGameTest, TheCookAtTheEndOfALevel)
{
    CookGame game = StillGame();
    game.pigsToFeed = 1;
    Recorder events;
    game.CookTurn(CookInput { false, false, true }, 0, events);
    ASSERT_TRUE(game.Throwing());
    // Set by hand, as a tick that loses or wins the level would do, but with the throw still
    // waiting.
    game.ending = 1;
    // Asks for everything at once: a step up, a new throw, and the frame on which the waiting
    // plate would be let go. None of it may happen. The second, equal call shows that the plate is
    // dropped once and not in each tick of the ending.
    game.CookTurn(CookInput { true, false, true }, ThrowFrame, events);
    game.CookTurn(CookInput { true, false, true }, ThrowFrame, events);
    EXPECT_EQ(events.log, "throw drop ");
    EXPECT_EQ(game.cookCounter, StartCounter);
    EXPECT_EQ(game.plates[0].state, PlateFree);
    // The waiting throw has to be cleared here, or the next level could begin with a plate nobody
    // threw.
    EXPECT_FALSE(game.Throwing());

    game.Start(StillLevel());
    events.log.clear();
    // The cook stands up first and then handles the press within the same call, so the first press
    // of a level is not lost.
    game.CookTurn(CookInput { false, false, true }, 0, events);
    EXPECT_EQ(events.log, "default throw ") << "a click right after a level's start throws";
}

TEST(CookGameTest, ANewGameHasTheCookInTheMiddleAndNoThrow)
{
    // Made without calling Start, so these values come from the class's own initial state.
    const CookGame game;
    EXPECT_EQ(game.cookCounter, 1);
    EXPECT_FALSE(game.Throwing());
    EXPECT_EQ(game.pigsOnScreen, 0);
}
