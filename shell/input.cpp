// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/input.h"

#include <cstring>

#include "shell/follow_up_press.h"

KeyState keyState;
MouseState mouseState;

namespace {

// What the devices reported since the previous polls. A key that went down and up again
// between two polls (a quick tap) is still seen as down by the next poll.
struct DeviceState {
    bool down[vk::Count] = {};
    bool wentDownSincePoll[vk::Count] = {};
    bool leftDown = false;
    bool rightDown = false;
    bool leftWentDownSincePoll = false;
    bool rightWentDownSincePoll = false;
};

DeviceState device;

// Where and for how many more polls a follow-up press is dropped.
struct FollowUpGuard {
    int x = 0, y = 0;
    int polls = 0;
};

FollowUpGuard followUp;

bool IsFollowUpPress()
{
    if (followUp.polls <= 0) return false;
    --followUp.polls;
    const int dx = mouseState.x - followUp.x, dy = mouseState.y - followUp.y;
    return dx * dx + dy * dy <= FollowUpPressDistance * FollowUpPressDistance;
}

// The generic Shift, Control and Alt keys are down while either of their pair is.
struct ModifierPair {
    int generic, left, right;
};
constexpr ModifierPair modifierPairs[] = {
    { vk::Shift, vk::LeftShift, vk::RightShift },
    { vk::Control, vk::LeftControl, vk::RightControl },
    { vk::Alt, vk::LeftAlt, vk::RightAlt },
};

bool DownForPoll(int key)
{
    for (const ModifierPair& pair : modifierPairs) {
        if (key == pair.generic) return DownForPoll(pair.left) || DownForPoll(pair.right);
    }
    return device.down[key] || device.wentDownSincePoll[key];
}

uint8_t NextKeyState(uint8_t current, bool downNow)
{
    if (downNow) return current == KeyIsUp ? KeyWentDown : KeyIsHeld;
    if (current == KeyWentDown || current == KeyIsHeld) return KeyWentUp;
    return KeyIsUp;
}

bool ValidKey(int virtualKey) { return virtualKey >= 0 && virtualKey < vk::Count; }

} // namespace

void PollKeyboard()
{
    for (int key = 0; key < vk::Count; ++key) {
        keyState.entries[key] = NextKeyState(keyState.entries[key], DownForPoll(key));
    }
    std::memset(device.wentDownSincePoll, 0, sizeof device.wentDownSincePoll);
}

void PollMouse()
{
    bool leftNow = device.leftDown || device.leftWentDownSincePoll;
    bool rightNow = device.rightDown || device.rightWentDownSincePoll;
    mouseState.leftPressed = leftNow && !mouseState.leftDown;
    mouseState.rightPressed = rightNow && !mouseState.rightDown;
    if (IsFollowUpPress()) mouseState.leftPressed = mouseState.rightPressed = false;
    mouseState.leftDown = leftNow;
    mouseState.rightDown = rightNow;
    device.leftWentDownSincePoll = false;
    device.rightWentDownSincePoll = false;
}

bool KeyPressed(int virtualKey)
{
    return ValidKey(virtualKey) && keyState.entries[virtualKey] == KeyWentDown;
}

bool KeyDown(int virtualKey)
{
    if (!ValidKey(virtualKey)) return false;
    uint8_t state = keyState.entries[virtualKey];
    return state == KeyWentDown || state == KeyIsHeld;
}

void NoteKeyEvent(int virtualKey, bool down)
{
    if (!ValidKey(virtualKey)) return;
    device.down[virtualKey] = down;
    if (down) device.wentDownSincePoll[virtualKey] = true;
}

void NoteButtonEvent(bool left, bool down)
{
    bool& buttonDown = left ? device.leftDown : device.rightDown;
    bool& wentDown = left ? device.leftWentDownSincePoll : device.rightWentDownSincePoll;
    buttonDown = down;
    if (down) wentDown = true;
    // The buttons have virtual keys of their own, as on the original keyboard state.
    NoteKeyEvent(left ? vk::LeftButton : vk::RightButton, down);
}

void NoteMouseMove(int x, int y)
{
    mouseState.x = x;
    mouseState.y = y;
}

void DropFollowUpPress(int x, int y) { followUp = FollowUpGuard { x, y, FollowUpPressTicks }; }

void ResetInput()
{
    device = DeviceState();
    followUp = FollowUpGuard();
    keyState = KeyState();
    mouseState = MouseState();
}
