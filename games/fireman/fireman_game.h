// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdlib>
#include <functional>
#include <string>

class LevelFiles;
class Parser;

// The rules of the fireman's game, without pictures or sounds. Fires flare up in the twelve
// windows of a house, up to three at a time; a click on a burning window puts its fire out, a
// click anywhere else wastes a charge of the extinguisher, and so does a fire that dies down by
// itself. The level is won when enough fires are out and lost when the charges run out; either
// way it ends after a short pause in which nothing more happens.
namespace fireman {

constexpr int WindowCount = 12;
constexpr int MaxFires = 3;
// The top floor's four windows; easy levels leave them alone.
constexpr int FirstLowerWindow = 4;
constexpr int EndingTicks = 90;
// The first fires wait this much longer than the level's hide time, 10 ticks apart.
constexpr int FirstShowDelay = 110;
constexpr int ShowDelayStep = 10;
constexpr int RandomTicks = 15;
// A dying fire is out of sight once its animation reaches this frame.
constexpr int OutOfSightFrame = 17;
// However its animation is drawn, a dying fire is out of sight after this long.
constexpr int MaxDyingTicks = 90;

struct WindowPosition {
    int x = 0, y = 0;
};
extern const std::array<WindowPosition, WindowCount> WindowPositions;

struct FiremanLevel {
    int firecount = 1;
    int hidetime = 30;
    int showtime = 40;
    int easywindows = 1;
    int shots = 5;
    int togo = 10;
};

// Reads "(firecount 2) (hidetime 30) ..." with the defaults for what the file leaves out; other
// groups are skipped; a number left out reads as 0. Throws "Parser: Int expected!" when the file
// ends where a number is due, and
// "Bad level file - firecount %d is not 1 to 3: %s" since the house has three fires at most and
// a level without one could never be won.
FiremanLevel ReadFiremanLevel(Parser& parser, const std::string& path);
// The level files "bitmaps\fireman\level%02d".
const LevelFiles& FiremanLevels();
// Throws "Cannot read script file: <path>" when the file cannot be read.
FiremanLevel LoadFiremanLevel(int level);

enum class FireState { Burning = 0, Waiting = 1, Dying = 2 };

struct Fire {
    FireState state = FireState::Waiting;
    int window = 0;
    // Ticks left: burning time while burning, waiting time while waiting.
    int timer = 0;
    int dyingTicks = 0;
};

// Told about everything the screen shows or plays, and asked how far a fire's animation is.
class FiremanEvents {
public:
    virtual ~FiremanEvents() = default;
    virtual void OnShow(int /*fire*/, int /*window*/) {}
    virtual void OnHit(int /*fire*/) {}
    // A fire died down by itself.
    virtual void OnDieDown(int /*fire*/) {}
    // A click that hit no fire.
    virtual void OnMiss() {}
    // The fire's animation position (frames), and whether its mode has played through.
    virtual float FramePosition(int /*fire*/) { return 0.0f; }
    virtual bool AnimationFinished(int /*fire*/) { return false; }
};

enum class FiremanOutcome { Playing, Ending, Won, Lost };

class FiremanGame {
public:
    // Starts a level (also a replay): all fires out of sight, waiting hidetime + 110, + 120 and
    // + 130 ticks plus a little.
    void Start(const FiremanLevel& level);
    // A click on window 1 to 12 (the scene's numbering); puts out a fire burning there.
    void ClickWindow(int window, FiremanEvents& events);
    // The rest of a tick, after the clicks on windows: the charge of a click that hit nothing,
    // the fires' lives, new fires, the end of the level. Ending while the level's last ticks
    // pass, in which the scene takes no clicks.
    FiremanOutcome Tick(bool leftPressed, FiremanEvents& events);

    bool Ending() const { return ending > 0; }
    // A fire that is burning or dying is drawn.
    bool Visible(int fire) const { return fires[fire].state != FireState::Waiting; }
    int Firecount() const { return level.firecount; }

    std::function<int()> random = [] { return std::rand(); };

    FiremanLevel level;
    std::array<Fire, MaxFires> fires {};
    std::array<bool, WindowCount> taken {};
    int ending = 0;
    bool hitThisTick = false;

private:
    void Show(int fire, FiremanEvents& events);
};

} // namespace fireman
