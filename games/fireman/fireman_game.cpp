// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "games/fireman/fireman_game.h"

#include <utility>

#include "resources/entry_values.h"
#include "resources/parser.h"
#include "base/exception.h"
#include "games/kit/level_files.h"

namespace fireman {

const std::array<WindowPosition, WindowCount> WindowPositions { {
    { 168, 21 }, { 243, 27 }, { 314, 32 }, { 386, 37 },
    { 170, 180 }, { 229, 141 }, { 317, 146 }, { 390, 148 },
    { 166, 304 }, { 248, 308 }, { 328, 304 }, { 403, 305 },
} };

namespace {

constexpr int MaxWindowDraws = 1000;
// Nine hours of ticks, and a million fires or charges: more than any level needs.
constexpr int MaxLevelValue = 1000000;

} // namespace

FiremanLevel ReadFiremanLevel(Parser& parser, const std::string& path)
{
    FiremanLevel level;
    while (parser.OpenBranch()) {
        if (parser.TokenIs("firecount")) level.firecount = ReadIntValue(parser);
        else if (parser.TokenIs("hidetime")) level.hidetime = ReadIntValue(parser);
        else if (parser.TokenIs("showtime")) level.showtime = ReadIntValue(parser);
        else if (parser.TokenIs("easywindows")) level.easywindows = ReadIntValue(parser);
        else if (parser.TokenIs("shots")) level.shots = ReadIntValue(parser);
        else if (parser.TokenIs("togo")) level.togo = ReadIntValue(parser);
        parser.CloseBranch();
    }
    if (level.firecount < 1 || level.firecount > MaxFires) {
        throw Exception("Bad level file - firecount %d is not 1 to %d: %s", level.firecount, MaxFires, path.c_str());
    }
    // The game adds its delays to the times and counts the charges and fires down a tick at a
    // time: values near the int's ends would run past them.
    const std::pair<const char*, int> counted[] = {
        { "hidetime", level.hidetime }, { "showtime", level.showtime }, { "shots", level.shots }, { "togo", level.togo } };
    for (const auto& [name, value] : counted) {
        if (value < -MaxLevelValue || value > MaxLevelValue) {
            throw Exception("Bad level file - %s %d is not %d to %d: %s", name, value, -MaxLevelValue, MaxLevelValue, path.c_str());
        }
    }
    return level;
}

const LevelFiles& FiremanLevels()
{
    static const LevelFiles files(ResourceKind::TextScript, "bitmaps\\fireman\\level%02d");
    return files;
}

FiremanLevel LoadFiremanLevel(int level)
{
    Parser parser;
    FiremanLevels().Open(level, parser);
    return ReadFiremanLevel(parser, FiremanLevels().Path(level));
}

void FiremanGame::Start(const FiremanLevel& newLevel)
{
    level = newLevel;
    for (int i = 0; i < MaxFires; ++i) {
        fires[i] = Fire {};
        fires[i].timer = level.hidetime + FirstShowDelay + ShowDelayStep * i + random() % RandomTicks;
    }
    taken.fill(false);
    ending = 0;
    hitThisTick = false;
}

void FiremanGame::ClickWindow(int window, FiremanEvents& events)
{
    for (int i = 0; i < MaxFires; ++i) {
        Fire& fire = fires[i];
        if (fire.state != FireState::Burning || fire.window != window - 1) continue;
        fire.state = FireState::Dying;
        fire.dyingTicks = 0;
        hitThisTick = true;
        --level.togo;
        events.OnHit(i);
    }
}

FiremanOutcome FiremanGame::Tick(bool leftPressed, FiremanEvents& events)
{
    const bool hit = hitThisTick;
    hitThisTick = false;
    if (ending > 0) {
        if (--ending > 0) return FiremanOutcome::Ending;
        // Out of charges loses, even when the last fire went out in the same tick.
        return level.shots <= 0 ? FiremanOutcome::Lost : FiremanOutcome::Won;
    }
    if (leftPressed && !hit) {
        events.OnMiss();
        --level.shots;
    }

    taken.fill(false);
    for (int i = 0; i < level.firecount; ++i) {
        Fire& fire = fires[i];
        if (fire.state == FireState::Burning) {
            if (--fire.timer <= 0) {
                fire.state = FireState::Dying;
                fire.dyingTicks = 0;
                events.OnDieDown(i);
                --level.shots;
            }
        } else if (fire.state == FireState::Dying) {
            // A shorter or slower animation than the usual one must not keep the fire dying
            // for ever, so the frame is taken as reached when it is passed or the mode is over.
            const bool gone = static_cast<int>(events.FramePosition(i)) >= OutOfSightFrame || events.AnimationFinished(i)
                || ++fire.dyingTicks >= MaxDyingTicks;
            if (gone) {
                fire.state = FireState::Waiting;
                fire.timer = level.hidetime + random() % RandomTicks;
            }
        }
        if (fire.state != FireState::Waiting) taken[fire.window] = true;
        else if (fire.timer > 0) --fire.timer;
    }
    for (int i = 0; i < level.firecount; ++i) {
        if (fires[i].state == FireState::Waiting && fires[i].timer <= 0) Show(i, events);
    }
    if (level.shots <= 0 || level.togo <= 0) ending = EndingTicks;
    return FiremanOutcome::Playing;
}

void FiremanGame::Show(int i, FiremanEvents& events)
{
    Fire& fire = fires[i];
    const int first = level.easywindows != 0 ? FirstLowerWindow : 0;
    const int count = WindowCount - first;
    int window = first + random() % count;
    // Three fires never fill the windows, but a generator stuck on taken ones must not hang
    // the game: after many draws the next free window serves.
    for (int draws = 1; taken[window]; ++draws) {
        window = draws < MaxWindowDraws ? first + random() % count : first + (window - first + 1) % count;
    }
    taken[window] = true;
    fire.state = FireState::Burning;
    fire.window = window;
    fire.timer = level.showtime + random() % RandomTicks;
    events.OnShow(i, window);
}

} // namespace fireman
