// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <algorithm>
#include <cmath>
#include <deque>
#include <random>
#include <vector>

#include "games/bot_hands.h"
#include "platform/window.h"

// How a young child works the mouse and keys, one row an age. The figures are what the pointing
// studies with four- and five-year-olds and the aiming studies in kindergarten and first grade
// report for children at a mouse, rounded, at the game's 640x480 picture:
// - reaction: from something showing on the screen to the hand starting to act on it; the
//   studies find children of four several times slower than adults (about 0.25 s), improving
//   steadily to eight;
// - aim error: the spread (one standard deviation, in each direction) of where a click or a
//   drop lands around the point aimed at; at four a 16 px target is missed often, and a
//   target of about 1 cm (some 32 px here) is recommended;
// - pointer speed: how fast the pointer travels to a target, the distance over the movement
//   time the studies measured;
// - actions a second: presses of a button or key a child manages in a row;
// - stray clicks: the share of clicks that go off where the pointer happens to be, before it
//   has arrived (impatience, a slipping finger).
// The reaction spread is ours: reaction times of children vary by about a quarter around their
// mean, which is what makes a child early or late on a moving target it anticipates.
struct HandsProfile {
    const char* name;
    double reactionSeconds;
    double aimErrorPx;
    double pointerPxPerSecond;
    double actionsPerSecond;
    double strayShare;
    double reactionSpread;
};

inline constexpr HandsProfile ChildAges[] = {
    { "age 4", 0.80, 10, 500, 2, 0.10, 0.25 },
    { "age 6", 0.60, 7, 800, 3, 0.05, 0.25 },
    { "age 8", 0.45, 4, 1200, 4, 0.02, 0.25 },
};
inline constexpr int AgeCount = static_cast<int>(std::size(ChildAges));

// The child of a difficulty: 1 is four years old, 2 six, 3 eight.
inline const HandsProfile& ChildOfDifficulty(int difficulty) { return ChildAges[std::clamp(difficulty, 1, AgeCount) - 1]; }

// In a game that asks no difficulty, the first third of its levels is played by the youngest
// child, the middle third by the next, the last third by the eldest. `ordinal` counts from 1.
inline int AgeOfLevel(int ordinal, int levelCount)
{
    if (levelCount <= 0) return 0;
    return std::clamp((ordinal - 1) * AgeCount / levelCount, 0, AgeCount - 1);
}

// A child's hands between a bot and the window. The bot plays as it always does, through the
// BotHands calls; what it asks for reaches the window late, off target and at a child's pace:
// - every call waits out the reaction time (drawn once a frame, so a click's move and press
//   stay together), so the bot acts on what the screen showed that long ago;
// - the pointer travels to where the bot wants it at the top speed, one step a tick;
// - a press lands at a random offset from its point, is never sooner than the rate allows
//   after the one before, and now and then a stray press goes off on the way;
// - a release follows its own press a tick later at the earliest.
// While a press or a key is on its way the child is busy: the bot's next look waits (a child
// watches its own click land before it picks the next thing to do). Pointer moves alone do not
// make it busy, so a bot that steers with the mouse keeps steering, only late.
// With `perfect` set the hands pass everything straight through, as the bots' own hands do.
class ChildHands : public BotHands {
public:
    ChildHands(BotHands& window, const HandsProfile& profile, unsigned seed) : window(window), profile(&profile), random(seed) {}

    void SetProfile(const HandsProfile& chosen) { profile = &chosen; }
    const HandsProfile& Profile() const { return *profile; }

    // Perfect hands pass the bot's input straight through; the child's own motions are dropped.
    void SetPerfect(bool on)
    {
        if (on == perfect) return;
        perfect = on;
        Drop();
    }
    bool Perfect() const { return perfect; }

    // Where the pointer is now.
    int PointerX() const { return static_cast<int>(std::lround(pointerX)); }
    int PointerY() const { return static_cast<int>(std::lround(pointerY)); }

    // A press or key on its way: the bot should not look again yet.
    bool Busy() const
    {
        if (perfect) return false;
        return std::any_of(pending.begin(), pending.end(), [](const Motion& m) { return m.kind != Motion::Move; });
    }

    // Anything still to happen that needs the clock to move a tick at a time.
    bool InFlight() const { return !perfect && (!pending.empty() || PointerX() != goalX || PointerY() != goalY); }

    // The mean reaction and the pointer's way to (x, y), in ticks: how far ahead a bot that
    // anticipates a moving target aims. The spread of the reaction is what the child gets wrong.
    int LeadTicks(int x, int y) const override
    {
        if (perfect) return 0;
        const double travel = std::hypot(x - pointerX, y - pointerY) / (profile->pointerPxPerSecond / TicksPerSecond);
        return static_cast<int>(std::lround(profile->reactionSeconds * TicksPerSecond + std::ceil(travel)));
    }

    // Once a tick, before the bot looks: the pointer steps, and what is due reaches the window.
    void Tick()
    {
        ++now;
        frameDue = -1;
        if (perfect) return;
        while (!pending.empty() && Step(pending.front())) pending.pop_front();
        Travel();
    }

    // The clock moved on by more than one tick with nothing in flight.
    void Skip(int ticks) { now += std::max(ticks - 1, 0); }

    void QueueMouseMove(int x, int y) override
    {
        if (perfect) return window.QueueMouseMove(x, y);
        pending.push_back(Motion { Motion::Move, Due(), x, y });
    }

    void QueueButton(WindowEvent::Button button, bool down, int x, int y) override
    {
        if (perfect) return window.QueueButton(button, down, x, y);
        pending.push_back(Motion { down ? Motion::Press : Motion::Release, Due(), x, y, button });
    }

    void QueueKey(int key, bool down) override
    {
        if (perfect) return window.QueueKey(key, down);
        pending.push_back(Motion { down ? Motion::KeyDown : Motion::KeyUp, Due(), 0, 0, WindowEvent::Button::Left, key });
    }

    int presses = 0, strays = 0;

private:
    static constexpr double TicksPerSecond = 30;
    static constexpr int ScreenWidth = 640, ScreenHeight = 480;

    struct Motion {
        enum Kind { Move, Press, Release, KeyDown, KeyUp } kind;
        long long due;
        int x = 0, y = 0;
        WindowEvent::Button button = WindowEvent::Button::Left;
        int key = 0;
        // A press once it has been aimed: where it will land.
        bool aimed = false;
    };

    long long Due()
    {
        if (frameDue < 0) {
            std::normal_distribution<double> reaction(profile->reactionSeconds, profile->reactionSeconds * profile->reactionSpread);
            const double seconds = std::max(reaction(random), profile->reactionSeconds / 2);
            frameDue = now + static_cast<long long>(std::lround(seconds * TicksPerSecond));
        }
        return frameDue;
    }

    int ActionGapTicks() const { return static_cast<int>(std::lround(TicksPerSecond / profile->actionsPerSecond)); }

    // One motion at the head of the queue; false while it has to wait.
    bool Step(Motion& motion)
    {
        switch (motion.kind) {
        case Motion::Move:
            if (motion.due > now) return false;
            goalX = motion.x, goalY = motion.y;
            return true;
        case Motion::Press:
            if (motion.due > now) return false;
            if (!motion.aimed) Aim(motion);
            if (PointerX() != goalX || PointerY() != goalY || now < nextAction || strayUp) {
                // On the way a child may press too soon, where the pointer happens to be.
                if (!strayUp && now >= nextAction && std::bernoulli_distribution(StrayChancePerTick())(random)) {
                    Press(motion.button);
                    ++strays;
                    strayUp = true;
                    strayLeft = false;
                }
                return false;
            }
            Press(motion.button);
            ++presses;
            return true;
        case Motion::Release:
            if (lastPress >= now) return false;
            window.QueueButton(motion.button, false, PointerX(), PointerY());
            buttonHeld = false;
            return true;
        case Motion::KeyDown:
            if (motion.due > now || now < nextAction) return false;
            window.QueueKey(motion.key, true);
            keysHeld.push_back(motion.key);
            nextAction = now + ActionGapTicks();
            lastPress = now;
            ++presses;
            return true;
        case Motion::KeyUp:
            if (lastPress >= now) return false;
            window.QueueKey(motion.key, false);
            std::erase(keysHeld, motion.key);
            return true;
        }
        return true;
    }

    // Where the press will land: the point asked for, off by the child's aim error.
    void Aim(Motion& motion)
    {
        std::normal_distribution<double> error(0, profile->aimErrorPx);
        goalX = std::clamp(static_cast<int>(std::lround(motion.x + error(random))), 0, ScreenWidth - 1);
        goalY = std::clamp(static_cast<int>(std::lround(motion.y + error(random))), 0, ScreenHeight - 1);
        motion.aimed = true;
        // The stray press of this click, if it has one, goes off somewhere on the way.
        strayLeft = std::bernoulli_distribution(profile->strayShare)(random);
    }

    // A stray press, when the click has one, is spread over the ticks of the travel.
    double StrayChancePerTick()
    {
        if (!strayLeft) return 0;
        const double distance = std::hypot(goalX - pointerX, goalY - pointerY);
        const double ticks = std::max(distance / (profile->pointerPxPerSecond / TicksPerSecond), 1.0);
        const double chance = 1.0 / ticks;
        return chance;
    }

    void Press(WindowEvent::Button button)
    {
        window.QueueMouseMove(PointerX(), PointerY());
        window.QueueButton(button, true, PointerX(), PointerY());
        nextAction = now + ActionGapTicks();
        lastPress = now;
        pressedButton = button;
        buttonHeld = true;
    }

    // The pointer moves one tick's way towards its goal; a stray press let go on the way.
    void Travel()
    {
        if (strayUp && lastPress < now) {
            window.QueueButton(pressedButton, false, PointerX(), PointerY());
            buttonHeld = false;
            strayUp = false;
        }
        const double dx = goalX - pointerX, dy = goalY - pointerY;
        const double distance = std::hypot(dx, dy);
        if (distance == 0) return;
        const double step = profile->pointerPxPerSecond / TicksPerSecond;
        if (distance <= step) pointerX = goalX, pointerY = goalY;
        else pointerX += dx * step / distance, pointerY += dy * step / distance;
        window.QueueMouseMove(PointerX(), PointerY());
    }

    // Lets go of everything: what is still to come, and a button or key held down.
    void Drop()
    {
        if (buttonHeld) window.QueueButton(pressedButton, false, PointerX(), PointerY());
        for (int key : keysHeld) window.QueueKey(key, false);
        buttonHeld = false;
        keysHeld.clear();
        pending.clear();
        strayUp = strayLeft = false;
        goalX = PointerX(), goalY = PointerY();
    }

    BotHands& window;
    const HandsProfile* profile;
    std::mt19937 random;
    std::deque<Motion> pending;
    long long now = 0, frameDue = -1, nextAction = 0, lastPress = -1;
    double pointerX = ScreenWidth / 2, pointerY = ScreenHeight / 2;
    int goalX = ScreenWidth / 2, goalY = ScreenHeight / 2;
    WindowEvent::Button pressedButton = WindowEvent::Button::Left;
    bool perfect = false, strayLeft = false, strayUp = false, buttonHeld = false;
    std::vector<int> keysHeld;
};
