// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "games/mower/mower_level.h"

// The rules of the mower's game, without pictures or sounds. The mower drives forward by
// itself; the player steers it left and right. Probes around its blade cut the lawn cell by
// cell and test the collision mask, whose obstacles wreck it. A level is won when every cell
// that is not blocked has been cut and has finished opening. Leaving the screen on one side
// brings the mower back on the other.
namespace mower {

// The grass value of an uncut cell; a cut one counts down to 0 while it opens.
constexpr int Uncut = 18;
constexpr int OpeningStep = 3;
// Ticks of a win or a wreck before the attempt ends.
constexpr int EndingTicks = 30;
constexpr int StartDelay = 110;
constexpr int SpareAttempts = 2;
// The mower pictures' reference point, which the position names.
constexpr int PictureX = 53;
constexpr int PictureY = 54;
constexpr int Probes = 10;
// Probe points in the mower pictures, heading 0 (to the right).
constexpr std::array<std::array<int, 2>, Probes> ProbePoints { {
    { 65, 43 }, { 65, 63 }, { 52, 48 }, { 52, 62 }, { 39, 45 }, { 39, 64 }, { 30, 44 }, { 30, 66 }, { 20, 49 }, { 20, 59 } } };
// Pictures per 10 degrees of heading: driving straight, and turning.
constexpr int StraightFrames = 6;
constexpr int TurnFrames = 4;
constexpr int StraightPictures = 10 * StraightFrames;
constexpr int TurnPictures = 10 * TurnFrames;

struct Driving {
    // Degrees a tick, pixels a tick, factor a tick, pixels a tick squared.
    double steering = 6.0;
    double topSpeed = 4.0;
    double damping = 0.95;
    double acceleration = 0.4;
};

// The driving of a difficulty: 1 gentle, 2 middling, anything else the fastest.
Driving DrivingFor(int difficulty);

struct MowerInput {
    bool left = false;
    bool right = false;
};

class MowerEvents {
public:
    virtual ~MowerEvents() = default;
    // A cell started being cut.
    virtual void OnGrass() {}
    virtual void OnHit() {}
    // Every cell is cut and open: the level is won.
    virtual void OnWin() {}
    // A cell being cut opened to `inset` pixels from its edges: copy that part of the cut lawn.
    virtual void OnCellOpens(int /*column*/, int /*row*/, int /*inset*/) {}
};

enum class MowerPicture { Straight, Left, Right };

// Which mower picture shows a heading: ten pictures of each kind per quarter turn, mirrored
// for the other three quarters.
struct PictureChoice {
    MowerPicture kind = MowerPicture::Straight;
    int number = 0;
    bool mirrorLeftRight = false;
    bool mirrorUpDown = false;
};
PictureChoice ChoosePicture(double heading, int turn, int animation);

class MowerGame {
public:
    // A full level: the grid and blocks of the level, an uncut lawn, the collision mask, two
    // spare attempts, the start delay, the mower at the start position.
    void StartLevel(const MowerLevel& level, std::shared_ptr<const std::vector<uint8_t>> collision, const Driving& newDriving);
    // The next attempt on the lawn as cut so far: the mower at the start position, at once.
    void StartAttempt();

    // The first part of a tick: an ending counts on; true when it has lasted long enough and
    // the attempt is over.
    bool EndingOver();
    // The rest of the tick: driving (unless ending), the cells opening, the probes and the win
    // test (unless ending), the animation counter.
    void Tick(const MowerInput& input, MowerEvents& events);

    // Turns a probe point of the pictures into a screen point for the current place and heading.
    void ProbePoint(int probe, int& wx, int& wy) const;
    // The cell a screen point cuts, when it lies in the cutting area and in the middle of a cell.
    bool CellAt(int wx, int wy, int& column, int& row) const;
    bool Collides(int wx, int wy) const;
    bool AllCut() const;

    LawnGrid grid;
    Driving driving;
    std::array<std::array<int8_t, MaxCells>, MaxCells> grass {};
    std::array<std::array<uint8_t, MaxCells>, MaxCells> blocked {};
    std::shared_ptr<const std::vector<uint8_t>> mask;
    int startX = 320, startY = 240;
    double x = 320, y = 240;
    double vx = 0, vy = 0, ax = 0, ay = 0;
    double heading = 0;
    int turn = 0;
    int animation = 0;
    int ending = 0;
    bool won = false;
    bool wrecked = false;
    int attemptsLeft = 0;
    int startDelay = 0;

private:
    void Drive(const MowerInput& input);
    void OpenCells(MowerEvents& events);
    void TestProbes(MowerEvents& events);
};

} // namespace mower
