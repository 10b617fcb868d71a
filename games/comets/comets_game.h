// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdlib>
#include <functional>
#include <string>

#include "graphics/display.h"

class Parser;

// The rules of the comet catching game, without pictures or sounds. Comets cross the night sky
// one after the other from the left or the right edge, drifting slowly down; a car at the bottom
// follows the mouse and a click shoots a net straight up. A net that meets a comet carries it up
// and out of the sky. A comet that leaves the sky uncaught costs a life; a level is the fixed
// number of comets, won when all of them have flown and lost at a miss with no life left.
namespace comets {

constexpr int DefaultLevelCount = 12;
constexpr int StartLives = 3;
constexpr int StartDelay = 110;
constexpr float NetIdleY = -100.0f;
constexpr float NetIdleX = 100.0f;
// The net leaves the car here, and a new one can go once the last has risen above FreeNetY.
constexpr float NetStartY = 366.0f;
constexpr float FreeNetY = -20.0f;
constexpr int NetOffsetX = 8;
// The part of the net that catches, from its left edge.
constexpr int CatchLeft = 5;
constexpr int CatchRight = 85;
constexpr int CatchExtra = 7;
// The sky: a comet outside these bounds has flown.
constexpr float SkyLeft = -200.0f;
constexpr float SkyRight = 840.0f;
constexpr float SkyTop = -100.0f;
constexpr int MouseRight = Display::Width - 1;

// A value that grows from level to level: base + step * level, rounded, kept between 1 and
// `most`, so that no file can stop a comet, freeze the net or make a level without end.
struct LevelGrowth {
    double base = 0;
    double step = 0;
    int most = 1;

    int At(int level) const;
};

// How each level plays: its comets, their speed and the net's (pixels a tick), and the spare
// comets a level allows. Without a file's word, level n has 2n + 4 comets at speed n + 4, a net
// rising at 10 + n, and three spare comets.
struct CometsRules {
    static constexpr int MostLives = 9;
    int lives = StartLives;
    LevelGrowth comets { 4, 2, 1000 };
    LevelGrowth cometSpeed { 4, 1, 200 };
    LevelGrowth netSpeed { 10, 1, 400 };
};

// What the levels file gives; "startlevel" is read and left alone.
struct CometsLevels {
    int levelCount = DefaultLevelCount;
    int startLevel = 0;
    CometsRules rules;

    // Whether level `number` is played: every difficulty plays the level count from its own
    // first level. The file may give any count, up to the largest int.
    bool Has(int number, int firstLevel) const
    {
        return static_cast<long long>(number) < static_cast<long long>(levelCount) + firstLevel;
    }
};

// Reads "(levels 12) (startlevel 1)" and the rules "(lives 3)", "(comets 4 2)",
// "(speed 4 1)" and "(net 10 1)" (base and step a level; lives kept within 0 to 9): other
// groups are skipped, a number left out reads as 0.
// Throws "Parser: Int expected!" when the file ends where a number is due, and the parser's
// own errors.
CometsLevels ReadCometsLevels(Parser& parser);
// The levels file "bitmaps\comets\levels", resolved.
std::string CometsLevelsPath();
// Throws "Cannot read script file: <path>" when the file cannot be read.
CometsLevels LoadCometsLevels();

struct CarInput {
    int mouseX = 0;
    bool leftPressed = false;
};

class CometsEvents {
public:
    virtual ~CometsEvents() = default;
    virtual void OnShot() {}
    // Where the comet was caught, for the sparks.
    virtual void OnCatch(float /*x*/, float /*y*/) {}
};

enum class CometsOutcome { Playing, Won, Lost };

class CometsGame {
public:
    // Starts level n (also a replay) with the comets, speeds and lives the rules give it, the
    // first comet waiting at its edge for the start delay.
    void StartLevel(int n, const CometsRules& rules = CometsRules {});
    // The next comet at a random height and side.
    void Launch();
    // The car under the mouse and a shot on a click; the car's handler, on every tick and click.
    void MoveCar(const CarInput& input, CometsEvents& events);
    // The catch, the net, the comet and, once it has flown, the count of lives and comets.
    // Playing means the scene goes on this tick (the car's handler runs after it).
    CometsOutcome Tick(CometsEvents& events);

    // The car's x for a mouse x of 0 to 639; other mouse positions leave the car where it is.
    static int CarXFor(int mouseX) { return 570 * mouseX / Display::Width - 20; }
    bool CometInSky() const;
    bool NetFlying() const { return netY >= FreeNetY; }
    // Comets still to come after the current one.
    int CometsToCome() const { return cometsPerLevel - cometsLaunched; }

    // The random numbers the game draws; std::rand unless a test or a bot looks ahead.
    std::function<int()> random = [] { return std::rand(); };

    int level = 1;
    int cometSpeed = 5;
    int cometsPerLevel = 6;
    int cometsLaunched = 0;
    int lives = StartLives;
    int startDelay = StartDelay;
    float cometX = SkyLeft, cometY = 0, cometVx = 0, cometVy = 0;
    bool caught = false;
    float netX = NetIdleX, netY = NetIdleY, netVy = -11.0f;
    // Where the car stands; the scene's sprite gives it before the first move.
    int carX = 0;
};

} // namespace comets
