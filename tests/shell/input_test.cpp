// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/follow_up_press.h"
#include "shell/input.h"
#include "shell/main_window.h"

namespace {

// One step of a key's life: the device events since the previous poll, then a poll.
struct Step {
    std::vector<bool> events; // true: went down, false: went up
    KeyStateValue expected;
};

// The steps of a case share one key and build on each other, so a step's expected state depends on
// the steps before it.
struct KeyCase {
    const char* name;
    std::vector<Step> steps;
};

TEST(PollKeyboard, FollowsThePollRules)
{
    // A tap that falls wholly between two polls is spread over the next two: the first reports
    // KeyWentDown, and the second reports KeyWentUp although no new event came. A press seen at
    // the poll right after KeyWentUp gives KeyIsHeld, so code that waits for KeyWentDown does not
    // see that second tap.
    const KeyCase cases[] = {
        { "press, hold, release, rest",
          { { { true }, KeyWentDown }, { {}, KeyIsHeld }, { { false }, KeyWentUp }, { {}, KeyIsUp } } },
        { "a tap between two polls is still seen",
          { { { true, false }, KeyWentDown }, { {}, KeyWentUp }, { {}, KeyIsUp } } },
        { "a quick second tap is held, not pressed",
          { { { true }, KeyWentDown }, { { false }, KeyWentUp }, { { true }, KeyIsHeld } } },
        { "up then down within one poll stays held",
          { { { true }, KeyWentDown }, { { false, true }, KeyIsHeld } } },
    };
    for (const KeyCase& c : cases) {
        // The key state is global, so without the reset a case would start from the last state of
        // the case before.
        ResetInput();
        int poll = 0;
        for (const Step& step : c.steps) {
            // Events are only noted here; the state changes at the poll. That is why several
            // events can fall into one step.
            for (bool down : step.events) NoteKeyEvent(vk::Space, down);
            PollKeyboard();
            EXPECT_EQ(keyState.entries[vk::Space], step.expected) << c.name << ", poll " << poll;
            ++poll;
        }
    }
}

TEST(PollKeyboard, PressedAndDownReadTheState)
{
    ResetInput();
    NoteKeyEvent(vk::Escape, true);
    PollKeyboard();
    EXPECT_TRUE(KeyPressed(vk::Escape));
    EXPECT_TRUE(KeyDown(vk::Escape));
    // A second poll without events turns the press into a hold, so KeyPressed is true for one poll
    // while KeyDown goes on.
    PollKeyboard();
    EXPECT_FALSE(KeyPressed(vk::Escape));
    EXPECT_TRUE(KeyDown(vk::Escape));
    // Codes just outside 0 to 255, at either end, must answer false.
    EXPECT_FALSE(KeyDown(-1));
    EXPECT_FALSE(KeyPressed(256));
}

TEST(PollKeyboard, GenericModifierIsDownWhileEitherSideIs)
{
    ResetInput();
    NoteKeyEvent(vk::LeftControl, true);
    NoteKeyEvent(vk::RightControl, true);
    PollKeyboard();
    // Only the left key is released here. The right one still holds the generic key down, so a
    // single flag cleared by either release would fail the next check.
    NoteKeyEvent(vk::LeftControl, false);
    PollKeyboard();
    EXPECT_TRUE(KeyDown(vk::Control));
    NoteKeyEvent(vk::RightControl, false);
    PollKeyboard();
    EXPECT_FALSE(KeyDown(vk::Control));
}

TEST(PollMouse, PressedOnlyAtThePollWhereTheButtonWentDown)
{
    ResetInput();
    // The first argument picks the button, true for left and false for right; the second is true
    // for down and false for up.
    NoteButtonEvent(true, true);
    PollMouse();
    EXPECT_TRUE(mouseState.leftPressed);
    EXPECT_TRUE(mouseState.leftDown);
    PollMouse();
    EXPECT_FALSE(mouseState.leftPressed);
    EXPECT_TRUE(mouseState.leftDown);

    // A click that comes and goes between two polls (a touchpad tap) is still one press.
    NoteButtonEvent(true, false);
    // The left release is taken in by a poll of its own, so the right tap below is the only news
    // at the poll after it.
    PollMouse();
    NoteButtonEvent(false, true);
    NoteButtonEvent(false, false);
    PollMouse();
    EXPECT_TRUE(mouseState.rightPressed);
    // The tap was reported as a press although the button was already up again; one poll later
    // neither the press nor the button may be left.
    PollMouse();
    EXPECT_FALSE(mouseState.rightPressed);
    EXPECT_FALSE(mouseState.rightDown);
}

// A finger is the left button at the finger's place: what the game sees at each poll after the
// touches the window reported since the poll before.
TEST(PollMouse, AFingerIsTheLeftButtonWhereItTouches)
{
    using Kind = WindowEvent::Kind;
    // The touches are handed over before the poll; the other fields are what mouseState must hold
    // right after it.
    struct Poll {
        std::vector<WindowEvent> touches;
        int x, y;
        bool pressed, down;
    };
    struct Case {
        const char* name;
        std::vector<Poll> polls;
    };
    // Sets only the kind and the place; the other fields of the event keep their defaults.
    auto touch = [](Kind kind, int x, int y) {
        WindowEvent event;
        event.kind = kind;
        event.x = x;
        event.y = y;
        return event;
    };
    // A tap within one poll still reads as down at that poll, although the finger has already
    // left, and as up at the next. Of several moves in one poll only the last place counts: 50, 20
    // and then 90, 30 gives 90, 30. Lifting the finger also moves the pointer, as the drag's end
    // at 95, 31 shows.
    const Case cases[] = {
        { "a tap within one poll is one press at its place",
          { { { touch(Kind::TouchDown, 100, 50), touch(Kind::TouchUp, 100, 50) }, 100, 50, true, true },
            { {}, 100, 50, false, false },
            { {}, 100, 50, false, false } } },
        { "a slow tap",
          { { { touch(Kind::TouchDown, 30, 40) }, 30, 40, true, true },
            { {}, 30, 40, false, true },
            { { touch(Kind::TouchUp, 30, 40) }, 30, 40, false, false } } },
        { "a drag holds the button while the pointer follows",
          { { { touch(Kind::TouchDown, 10, 10) }, 10, 10, true, true },
            { { touch(Kind::TouchMove, 50, 20), touch(Kind::TouchMove, 90, 30) }, 90, 30, false, true },
            { { touch(Kind::TouchUp, 95, 31) }, 95, 31, false, false } } },
    };
    for (const Case& c : cases) {
        ResetInput();
        int presses = 0;
        for (size_t i = 0; i < c.polls.size(); ++i) {
            const Poll& poll = c.polls[i];
            for (const WindowEvent& event : poll.touches) HandleWindowEvent(event);
            PollMouse();
            // The flag adds 0 or 1, so the sum shows that a whole gesture gives exactly one press,
            // however many polls it lasts.
            presses += mouseState.leftPressed;
            EXPECT_EQ(mouseState.x, poll.x) << c.name << ", poll " << i;
            EXPECT_EQ(mouseState.y, poll.y) << c.name << ", poll " << i;
            EXPECT_EQ(mouseState.leftPressed, poll.pressed) << c.name << ", poll " << i;
            EXPECT_EQ(mouseState.leftDown, poll.down) << c.name << ", poll " << i;
            EXPECT_FALSE(mouseState.rightDown) << c.name;
        }
        EXPECT_EQ(presses, 1) << c.name;
    }
}

// After a click that closed a dialog, a press at about its place within a double click's time
// is dropped; one elsewhere, or later, is a click of its own.
TEST(PollMouse, AFollowUpPressIsDroppedOnlyNearAndSoon)
{
    struct Case {
        const char* name;
        int dx, dy;
        int pollsLater;
        bool pressed;
    };
    // Both limits are tested on each side. A distance of exactly FollowUpPressDistance is still
    // dropped, and one pixel more is a click. With FollowUpPressTicks - 1 idle polls the press is
    // still dropped, and with one idle poll more it counts.
    const Case cases[] = {
        { "the second click of a double click", 0, 0, 3, false },
        { "a little off, at the end of the time", FollowUpPressDistance, 0, FollowUpPressTicks - 1, false },
        { "just too far", FollowUpPressDistance + 1, 0, 3, true },
        { "elsewhere at once", 100, 80, 0, true },
        { "at the place, after the time", 0, 0, FollowUpPressTicks, true },
    };
    for (const Case& c : cases) {
        ResetInput();
        NoteMouseMove(200, 300);
        DropFollowUpPress(200, 300);
        // Polls without events let the time run out; the poll that takes in the press comes after
        // these.
        for (int i = 0; i < c.pollsLater; ++i) PollMouse();
        NoteMouseMove(200 + c.dx, 300 + c.dy);
        NoteButtonEvent(true, true);
        PollMouse();
        EXPECT_EQ(mouseState.leftPressed, c.pressed) << c.name;
        // Dropping a press hides only leftPressed. The button still reads as down, so code that
        // looks at leftDown is not affected by the drop.
        EXPECT_TRUE(mouseState.leftDown) << c.name;
    }
    // The last case leaves the left button held in the global state, which a later test must not
    // inherit.
    ResetInput();
}

} // namespace
