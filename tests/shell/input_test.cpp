#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/input.h"

namespace {

// One step of a key's life: the device events since the previous poll, then a poll.
struct Step {
    std::vector<bool> events; // true: went down, false: went up
    KeyStateValue expected;
};

struct KeyCase {
    const char* name;
    std::vector<Step> steps;
};

TEST(PollKeyboard, FollowsThePollRules)
{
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
        ResetInput();
        int poll = 0;
        for (const Step& step : c.steps) {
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
    PollKeyboard();
    EXPECT_FALSE(KeyPressed(vk::Escape));
    EXPECT_TRUE(KeyDown(vk::Escape));
    EXPECT_FALSE(KeyDown(-1));
    EXPECT_FALSE(KeyPressed(256));
}

TEST(PollKeyboard, GenericModifierIsDownWhileEitherSideIs)
{
    ResetInput();
    NoteKeyEvent(vk::LeftControl, true);
    NoteKeyEvent(vk::RightControl, true);
    PollKeyboard();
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
    NoteButtonEvent(true, true);
    PollMouse();
    EXPECT_TRUE(mouseState.leftPressed);
    EXPECT_TRUE(mouseState.leftDown);
    PollMouse();
    EXPECT_FALSE(mouseState.leftPressed);
    EXPECT_TRUE(mouseState.leftDown);

    // A click that comes and goes between two polls (a touchpad tap) is still one press.
    NoteButtonEvent(true, false);
    PollMouse();
    NoteButtonEvent(false, true);
    NoteButtonEvent(false, false);
    PollMouse();
    EXPECT_TRUE(mouseState.rightPressed);
    PollMouse();
    EXPECT_FALSE(mouseState.rightPressed);
    EXPECT_FALSE(mouseState.rightDown);
}

} // namespace
