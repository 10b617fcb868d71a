// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "games/fireman/fireman_game.h"
#include "games/kit/level_files.h"
#include "resources/parser.h"
#include "base/exception.h"
#include "support/script_text.h"
#include "support/temp_dir.h"

using namespace fireman;

namespace {

// Tests the reader of fireman levels and the rules of the game tick by tick, with no window,
// picture or sound. Level texts go through Read, or through ErrorOf where a refusal is expected.
// The game tests start a FiremanGame on a level and move it on with Tick, handing over a Recorder
// each time. The Recorder stands in for the presentation: what the game reports is appended to its
// log, and what the game asks about a fire's animation is answered from arrays the tests fill. A
// click is given with ClickWindow before the Tick that sees the button pressed.
class Recorder : public FiremanEvents {
public:
    // Every entry ends in a space, so expected logs do too: fire 0 in window 4 gives "show0@4 ",
    // and a miss followed by a burnt-out fire gives "miss down0 ".
    void OnShow(int fire, int window) override { log += "show" + std::to_string(fire) + "@" + std::to_string(window) + " "; }
    void OnHit(int fire) override { log += "hit" + std::to_string(fire) + " "; }
    void OnDieDown(int fire) override { log += "down" + std::to_string(fire) + " "; }
    void OnMiss() override { log += "miss "; }
    float FramePosition(int fire) override { return frames[fire]; }
    bool AnimationFinished(int fire) override { return finished[fire]; }
    std::string log;
    // Indexed by fire number. Left at 0 and false, the animation gets nowhere, and a dying fire
    // goes only when its dying ticks run out.
    float frames[MaxFires] = {};
    bool finished[MaxFires] = {};
};

std::function<int()> Zeros()
{
    return [] { return 0; };
}

FiremanLevel Read(const std::string& text)
{
    // The name "level01" is what the range errors end with, so the expected texts below depend on
    // it.
    return ReadScriptText(text, [&](Parser& p) { return ReadFiremanLevel(p, "level01"); });
}

std::string ErrorOf(const std::string& text)
{
    // A text that reads without trouble is expected to give an empty string.
    return GameErrorOf([&] { Read(text); });
}

// A game whose random numbers are all 0, run until fire 0 burns (in window 4 on easy levels).
FiremanGame Burning(FiremanLevel level, Recorder& events)
{
    FiremanGame game;
    game.random = Zeros();
    game.Start(level);
    // The limit of 1000 ticks keeps the loop finite if no fire comes. The button stays up, so no
    // charge is spent on a miss on the way.
    for (int tick = 0; tick < 1000 && game.fires[0].state != FireState::Burning; ++tick) game.Tick(false, events);
    // EXPECT rather than ASSERT, because a fatal assertion can only be used in a function
    // returning void.
    EXPECT_EQ(game.fires[0].state, FireState::Burning);
    return game;
}

} // namespace

TEST(FiremanLevelTest, ReadsEveryKeyWithDefaultsForTheRest)
{
    // The mixed case of FireCount and the unknown entry with a nested list are deliberate: the
    // first must still match its key, the second must be passed over without an error.
    const FiremanLevel all = Read("(FireCount 3)(hidetime 20)(showtime 35)(easywindows 0)(shots 8)(togo 12)(other (x 1))");
    EXPECT_EQ(all.firecount, 3);
    EXPECT_EQ(all.hidetime, 20);
    EXPECT_EQ(all.showtime, 35);
    EXPECT_EQ(all.easywindows, 0);
    EXPECT_EQ(all.shots, 8);
    EXPECT_EQ(all.togo, 12);
    const FiremanLevel none = Read("");
    EXPECT_EQ(none.firecount, 1);
    EXPECT_EQ(none.hidetime, 30);
    EXPECT_EQ(none.showtime, 40);
    EXPECT_EQ(none.easywindows, 1);
    EXPECT_EQ(none.shots, 5);
    EXPECT_EQ(none.togo, 10);
}

TEST(FiremanLevelTest, RefusesMissingNumbersAndFireCountsTheHouseCannotHold)
{
    // The range rows sit on both sides of each limit: 1000001 is refused and 1000000 accepted. An
    // empty error means the text must be read.
    struct Case {
        const char* text;
        const char* error;
    } cases[] = {
        { "(shots", "Parser: Int expected!" },
        { "(firecount 0)", "Bad level file - firecount 0 is not 1 to 3: level01" },
        { "(firecount 4)", "Bad level file - firecount 4 is not 1 to 3: level01" },
        { "(firecount -1)", "Bad level file - firecount -1 is not 1 to 3: level01" },
        { "(firecount 1)", "" },
        { "(firecount 3)", "" },
        { "(hidetime 2147483647)", "Bad level file - hidetime 2147483647 is not -1000000 to 1000000: level01" },
        { "(showtime 1000001)", "Bad level file - showtime 1000001 is not -1000000 to 1000000: level01" },
        { "(shots -2147483648)", "Bad level file - shots -2147483648 is not -1000000 to 1000000: level01" },
        { "(togo -1000001)", "Bad level file - togo -1000001 is not -1000000 to 1000000: level01" },
        { "(hidetime 1000000) (showtime -1000000) (shots 1000000) (togo -1000000)", "" },
    };
    for (const Case& c : cases) EXPECT_EQ(ErrorOf(c.text), c.error) << c.text;
}

// "(key)" and "(key )": the number reads as 0, and the entry after is still read.
TEST(FiremanLevelTest, ANumberLeftOutReadsAsZero)
{
    const struct {
        const char* key;
        int (*value)(const FiremanLevel&);
    } keys[] = {
        { "hidetime", [](const FiremanLevel& l) { return l.hidetime; } },
        { "showtime", [](const FiremanLevel& l) { return l.showtime; } },
        { "easywindows", [](const FiremanLevel& l) { return l.easywindows; } },
        { "shots", [](const FiremanLevel& l) { return l.shots; } },
        { "togo", [](const FiremanLevel& l) { return l.togo; } },
    };
    for (const auto& key : keys) {
        for (const char* gap : { "", " " }) {
            // The default firecount is 1, so reading 2 shows that the entry after the bare key was
            // not swallowed.
            const std::string text = "(" + std::string(key.key) + gap + ") (firecount 2)";
            const FiremanLevel level = Read(text);
            // The defaults of these keys are all different from 0, so a 0 can only come from the
            // key having been read.
            EXPECT_EQ(key.value(level), 0) << text;
            EXPECT_EQ(level.firecount, 2) << text;
        }
    }
    // Kept apart from the table because 0 lies outside 1 to 3, so here the missing number ends in
    // an error.
    for (const char* text : { "(firecount)", "(firecount )" }) {
        EXPECT_EQ(ErrorOf(text), "Bad level file - firecount 0 is not 1 to 3: level01") << text;
    }
}

TEST(FiremanLevelTest, AMissingFileNamesItsPath)
{
    TempDir dir;
    dir.Enter();
    // Makes sure the current directory really has no level 1 before the load is expected to fail.
    EXPECT_FALSE(FiremanLevels().Exists(1));
    try {
        LoadFiremanLevel(1);
        FAIL() << "no error";
    } catch (const Exception& error) {
        EXPECT_EQ(std::string(error.Text()), "Cannot read script file: " + FiremanLevels().Path(1));
    }
}

TEST(FiremanGameTest, TheFirstFiresShowAfterTheHideTimeAndTheStartDelay)
{
    FiremanLevel level;
    level.firecount = 3;
    level.hidetime = 30;
    FiremanGame game;
    game.random = Zeros();
    Recorder events;
    game.Start(level);
    std::vector<int> shown(MaxFires, 0);
    // Counting starts at 1, so a recorded number is the count of ticks run, and 0 can mean "not
    // shown yet".
    for (int tick = 1; tick <= 170; ++tick) {
        game.Tick(false, events);
        for (int i = 0; i < MaxFires; ++i) {
            if (shown[i] == 0 && game.fires[i].state == FireState::Burning) shown[i] = tick;
        }
    }
    // With random zeros the first fire comes 110 ticks after the hide time of 30, and each further
    // fire 10 ticks later. The comparison also needs MaxFires to be 3.
    EXPECT_EQ(shown, (std::vector<int> { 140, 150, 160 }));
}

TEST(FiremanGameTest, FiresBeyondTheFireCountNeverShow)
{
    FiremanGame game;
    Recorder events;
    game.Start(FiremanLevel {});
    for (int tick = 0; tick < 1000; ++tick) game.Tick(false, events);
    EXPECT_EQ(game.fires[1].state, FireState::Waiting);
    EXPECT_EQ(game.fires[2].state, FireState::Waiting);
}

TEST(FiremanGameTest, TheChargeTable)
{
    // What one tick with a burning fire in window 4 (scene number 5) costs.
    struct Case {
        const char* what;
        // Scene numbers are one above the game's window numbers, which leaves 0 free for no
        // window: the fire in window 4 is clicked as 5.
        int clickWindow;   // 0: no window clicked
        bool leftPressed;
        bool burnOut;      // the fire's time runs out this tick
        // What is left after the tick, from 5 charges and 10 fires to go. A miss and a burnt-out
        // fire in the same tick cost a charge each, 5 - 1 - 1 = 3, while a hit costs none even as
        // the time runs out.
        int shots, togo;
        const char* log;
    } cases[] = {
        { "a hit", 5, true, false, 5, 9, "hit0 " },
        { "a click beside the fire", 6, true, false, 4, 10, "miss " },
        { "a click on no window", 0, true, false, 4, 10, "miss " },
        { "nothing", 0, false, false, 5, 10, "" },
        { "a fire dying by itself", 0, false, true, 4, 10, "down0 " },
        { "a miss and a fire dying", 0, true, true, 3, 10, "miss down0 " },
        { "a hit as its time runs out", 5, true, true, 5, 9, "hit0 " },
    };
    for (const Case& c : cases) {
        Recorder events;
        FiremanGame game = Burning(FiremanLevel {}, events);
        // The click numbers in the table only make sense if the fire is in window 4, so the test
        // stops here otherwise.
        ASSERT_EQ(game.fires[0].window, 4);
        if (c.burnOut) game.fires[0].timer = 1;
        // Drops the entry for the fire showing, leaving only what the tick under test reports.
        events.log.clear();
        if (c.clickWindow != 0) game.ClickWindow(c.clickWindow, events);
        game.Tick(c.leftPressed, events);
        EXPECT_EQ(game.level.shots, c.shots) << c.what;
        EXPECT_EQ(game.level.togo, c.togo) << c.what;
        EXPECT_EQ(events.log, c.log) << c.what;
        EXPECT_EQ(game.fires[0].state, c.clickWindow == 5 || c.burnOut ? FireState::Dying : FireState::Burning) << c.what;
    }
}

TEST(FiremanGameTest, TheLevelEndsNinetyTicksAfterTheDecisiveTick)
{
    struct Case {
        const char* what;
        int shots, togo;
        bool hit, burnOut;
        FiremanOutcome outcome;
    } cases[] = {
        { "the last fire put out", 5, 1, true, false, FiremanOutcome::Won },
        { "the last charge wasted", 1, 5, false, true, FiremanOutcome::Lost },
        // The last fire is hit while another dies down with the last charge: a loss.
        { "the tie at 0", 1, 1, true, true, FiremanOutcome::Lost },
    };
    for (const Case& c : cases) {
        FiremanLevel level;
        level.firecount = 2;
        level.shots = c.shots;
        level.togo = c.togo;
        Recorder events;
        FiremanGame game = Burning(level, events);
        // The second fire is set by hand in another window. A timer of 1 runs out in the decisive
        // tick; 100 keeps it burning through that tick.
        game.fires[1] = Fire { FireState::Burning, 7, c.burnOut ? 1 : 100 };
        if (c.hit) game.ClickWindow(5, events);
        // The decisive tick itself still returns Playing, although Ending() holds right after it.
        EXPECT_EQ(game.Tick(c.hit, events), FiremanOutcome::Playing) << c.what;
        ASSERT_TRUE(game.Ending()) << c.what;
        // The last ticks take no fires and no charges: clicks are ignored.
        const std::string log = events.log;
        int ticks = 0;
        // Runs EndingTicks - 1 ticks with the button down, each of which would log a miss if
        // clicks still counted. The tick after the loop is the one that gives the outcome.
        for (ticks = 1; ticks < EndingTicks; ++ticks) ASSERT_EQ(game.Tick(true, events), FiremanOutcome::Ending) << c.what;
        EXPECT_EQ(game.Tick(false, events), c.outcome) << c.what;
        EXPECT_EQ(events.log, log) << c.what;
        EXPECT_EQ(game.level.shots, c.shots - (c.burnOut ? 1 : 0)) << c.what;
    }
}

TEST(FiremanGameTest, ADyingFireIsOutOfSightAtFrameSeventeenOrOnceItsAnimationIsOver)
{
    struct Case {
        const char* what;
        float frame;
        bool finished;
        int ticksToGo; // ticks until out of sight
    } cases[] = {
        // The tick of the hit counts as the first of its dying.
        { "frame 16.9", 16.9f, false, MaxDyingTicks - 1 },
        { "frame 17", 17.0f, false, 1 },
        { "past 17", 18.5f, false, 1 },
        { "a finished mode", 3.0f, true, 1 },
        { "a mode that never gets there", 12.0f, false, MaxDyingTicks - 1 },
    };
    for (const Case& c : cases) {
        Recorder events;
        FiremanGame game = Burning(FiremanLevel {}, events);
        game.ClickWindow(5, events);
        game.Tick(true, events);
        // Set only after the tick of the hit, so that tick cannot already end the dying and the
        // count starts from the next one.
        events.frames[0] = c.frame;
        events.finished[0] = c.finished;
        int ticks = 0;
        while (game.fires[0].state == FireState::Dying && ticks < 1000) game.Tick(false, events), ++ticks;
        EXPECT_EQ(ticks, c.ticksToGo) << c.what;
        EXPECT_EQ(game.fires[0].state, FireState::Waiting) << c.what;
        // The hide time and a random 0, less the tick in which it went.
        EXPECT_EQ(game.fires[0].timer, 29) << c.what;
    }
}

TEST(FiremanGameTest, WindowsComeFromTheLowerFloorsOnEasyLevels)
{
    for (int easy : { 1, 0 }) {
        // Seeded anew for each pass, so both kinds of level start from the same std::rand
        // sequence.
        std::srand(7);
        FiremanLevel level;
        level.firecount = 3;
        level.easywindows = easy;
        // Nobody clicks, so burning out uses up charges. Three fires over 20000 ticks could cost
        // 60000 at the very most, so the level cannot end early.
        level.shots = level.togo = 1000000;
        FiremanGame game;
        Recorder events;
        game.Start(level);
        std::set<int> used;
        for (int tick = 0; tick < 20000; ++tick) {
            for (int i = 0; i < MaxFires; ++i) {
                if (game.fires[i].state == FireState::Burning) used.insert(game.fires[i].window);
                // Nothing draws the animation: each dying fire jumps to its last frame.
                events.frames[i] = game.fires[i].state == FireState::Dying ? 17.0f : 0.0f;
            }
            std::set<int> burning;
            for (const Fire& fire : game.fires) {
                // A dying fire still occupies its window, so only waiting fires are left out. The
                // braces keep the macro's own if and else apart from this if.
                if (fire.state != FireState::Waiting) { ASSERT_TRUE(burning.insert(fire.window).second) << "two fires in one window"; }
            }
            game.Tick(false, events);
        }
        EXPECT_EQ(used.size(), easy ? 8u : 12u);
        // The set is sorted, so its first element is the lowest window used.
        EXPECT_EQ(*used.begin(), easy ? FirstLowerWindow : 0);
    }
}

TEST(FiremanGameTest, AGeneratorStuckOnATakenWindowDoesNotHangTheGame)
{
    FiremanLevel level;
    level.firecount = 2;
    FiremanGame game;
    game.random = Zeros();
    Recorder events;
    game.Start(level);
    // By the timing tested above the second fire shows at tick 150, so 200 ticks are enough for
    // both to have chosen. Each draw of 0 points to window 4, which fire 0 holds, and fire 1 must
    // end up in 5.
    for (int tick = 0; tick < 200; ++tick) game.Tick(false, events);
    EXPECT_EQ(game.fires[0].window, 4);
    EXPECT_EQ(game.fires[1].window, 5);
}

