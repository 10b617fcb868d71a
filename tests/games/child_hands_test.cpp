// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "games/child_hands.h"

namespace {

// The window's side of the hands: every event written down with the tick it arrived in.
struct Recorder : BotHands {
    struct Event {
        long long tick;
        std::string what;
        int x = 0, y = 0, key = 0;
    };
    void QueueMouseMove(int x, int y) override { events.push_back({ tick, "move", x, y }); }
    void QueueButton(WindowEvent::Button, bool down, int x, int y) override { events.push_back({ tick, down ? "down" : "up", x, y }); }
    void QueueKey(int key, bool down) override { events.push_back({ tick, down ? "key down" : "key up", 0, 0, key }); }

    std::vector<Event> Only(const std::string& what) const
    {
        std::vector<Event> found;
        for (const Event& event : events) {
            if (event.what == what) found.push_back(event);
        }
        return found;
    }

    long long tick = 0;
    std::vector<Event> events;
};

// A steady child with no spread, no aim error and no stray clicks, unless a case asks for them.
constexpr HandsProfile Steady { "steady", 0.5, 0, 300, 2, 0, 0 };

// Runs the hands for `ticks` ticks; each tick a bot that is not kept waiting may act.
template <typename Act>
void PlayTicks(ChildHands& hands, Recorder& window, int ticks, Act act)
{
    for (int tick = 0; tick < ticks; ++tick) {
        ++window.tick;
        hands.Tick();
        if (hands.ReleaseButton() || hands.Busy()) continue;
        act(tick);
    }
}

TEST(ChildHandsTest, PerfectHandsPassEverythingStraightThrough)
{
    Recorder window;
    ChildHands hands(window, ChildAges[0], 1);
    hands.SetPerfect(true);
    hands.Click(100, 200);
    hands.ReleaseButton();
    hands.QueueKey(32, true);
    ASSERT_EQ(window.events.size(), 4u);
    EXPECT_EQ(window.events[0].what, "move");
    EXPECT_EQ(window.events[1].what, "down");
    EXPECT_EQ(window.events[1].x, 100);
    EXPECT_EQ(window.events[1].y, 200);
    EXPECT_EQ(window.events[2].what, "up");
    EXPECT_EQ(window.events[3].what, "key down");
    EXPECT_FALSE(hands.Busy());
    EXPECT_FALSE(hands.InFlight());
    EXPECT_EQ(hands.LeadTicks(600, 400), 0);
}

// A click reaches the window after the reaction time and the travel at top speed, and not one
// step of the pointer is longer than a tick's way.
TEST(ChildHandsTest, AClickComesLateAndThePointerTravels)
{
    Recorder window;
    ChildHands hands(window, Steady, 1);
    // What a bot that anticipates is told: the press lands that many ticks after the next.
    const int lead = hands.LeadTicks(620, 240);
    bool clicked = false;
    PlayTicks(hands, window, 200, [&](int) {
        if (!clicked) hands.Click(320 + 300, 240), clicked = true;
    });
    const auto downs = window.Only("down");
    ASSERT_EQ(downs.size(), 1u);
    EXPECT_EQ(downs[0].x, 620);
    EXPECT_EQ(downs[0].y, 240);
    // 15 ticks of reaction, then 300 px at 10 px a tick.
    EXPECT_EQ(downs[0].tick, 1 + 15 + 30);
    EXPECT_EQ(lead, 15 + 30);
    const auto ups = window.Only("up");
    ASSERT_EQ(ups.size(), 1u);
    EXPECT_EQ(ups[0].tick, downs[0].tick + 1);
    int lastX = 320;
    for (const auto& move : window.Only("move")) {
        EXPECT_LE(std::abs(move.x - lastX), 10) << "the pointer jumped at tick " << move.tick;
        lastX = move.x;
    }
}

// The hands are busy from a click until it has landed, so a bot that clicks every frame clicks
// once; and presses, of buttons or keys, keep to the rate.
TEST(ChildHandsTest, PressesKeepToTheRate)
{
    struct Case {
        const char* name;
        bool keys;
    };
    for (const Case& c : { Case { "clicks", false }, Case { "keys", true } }) {
        SCOPED_TRACE(c.name);
        Recorder window;
        HandsProfile quick = Steady;
        quick.reactionSeconds = 0.1;
        ChildHands hands(window, quick, 1);
        bool keyDown = false;
        PlayTicks(hands, window, 300, [&](int) {
            if (!c.keys) return hands.Click(320, 240);
            hands.QueueKey(32, !keyDown);
            keyDown = !keyDown;
        });
        const auto presses = window.Only(c.keys ? "key down" : "down");
        ASSERT_GE(presses.size(), 5u);
        for (size_t i = 1; i < presses.size(); ++i) EXPECT_GE(presses[i].tick - presses[i - 1].tick, 15) << "press " << i;
        EXPECT_LE(presses.size(), 300u / 15 + 1);
    }
}

// Where the clicks land: spread around the point by the aim error; and the share of stray
// presses near the profile's. Each click is far from the one before, so the pointer travels
// and a stray press can go off on the way.
TEST(ChildHandsTest, ClicksSpreadByTheAimErrorAndSomeGoAstray)
{
    auto play = [](double aimError, double strayShare, Recorder& window) {
        HandsProfile shaky = Steady;
        shaky.aimErrorPx = aimError;
        shaky.strayShare = strayShare;
        shaky.actionsPerSecond = 30;
        shaky.pointerPxPerSecond = 3000;
        ChildHands hands(window, shaky, 7);
        int clicks = 0;
        PlayTicks(hands, window, 60000, [&](int) { hands.Click(clicks++ % 2 ? 200 : 440, 240); });
        return static_cast<double>(hands.strays) / hands.presses;
    };
    Recorder aimed;
    EXPECT_EQ(play(10, 0, aimed), 0);
    double sum = 0, squares = 0;
    const auto downs = aimed.Only("down");
    ASSERT_GT(downs.size(), 500u);
    for (const auto& down : downs) {
        const int miss = down.x - (down.x < 320 ? 200 : 440);
        sum += miss;
        squares += miss * miss;
    }
    EXPECT_NEAR(sum / downs.size(), 0, 1.5);
    EXPECT_NEAR(std::sqrt(squares / downs.size()), 10, 1.5);

    Recorder straying;
    EXPECT_NEAR(play(0, 0.2, straying), 0.2, 0.05);
}

// When perfect hands take over, nothing the child held stays down.
TEST(ChildHandsTest, TakingOverLetsGoOfWhatWasHeld)
{
    Recorder window;
    ChildHands hands(window, Steady, 1);
    hands.QueueKey(37, true);
    PlayTicks(hands, window, 30, [](int) {});
    ASSERT_EQ(window.Only("key down").size(), 1u);
    hands.SetPerfect(true);
    const auto ups = window.Only("key up");
    ASSERT_EQ(ups.size(), 1u);
    EXPECT_EQ(ups[0].key, 37);
}

TEST(ChildHandsTest, ThirdsOfTheLevelsGoToTheAges)
{
    struct Case {
        int levels;
        std::vector<int> ages;
    };
    const Case cases[] = {
        { 1, { 0 } },
        { 3, { 0, 1, 2 } },
        { 5, { 0, 0, 1, 1, 2 } },
        { 6, { 0, 0, 1, 1, 2, 2 } },
        { 10, { 0, 0, 0, 0, 1, 1, 1, 2, 2, 2 } },
    };
    for (const Case& c : cases) {
        std::vector<int> ages;
        for (int level = 1; level <= c.levels; ++level) ages.push_back(AgeOfLevel(level, c.levels));
        EXPECT_EQ(ages, c.ages) << c.levels << " levels";
    }
    EXPECT_EQ(ChildOfDifficulty(1).name, ChildAges[0].name);
    EXPECT_EQ(ChildOfDifficulty(3).name, ChildAges[2].name);
    EXPECT_EQ(ChildOfDifficulty(7).name, ChildAges[2].name) << "a difficulty above the table gets the eldest";
}

} // namespace
