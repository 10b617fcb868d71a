// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "games/mower/mower_game.h"

#include <algorithm>
#include <cmath>

namespace mower {

namespace {

// Simulates a mower that drives by itself over a lawn grid while the player only steers.
// StartLevel takes over the level's data and StartAttempt puts the mower back at the start. Each
// Tick then moves it, lets cut cells open further, and tests probe points turned with the mower
// against the grid and the collision mask. A win or a wreck sets the shared ending counter, which
// stops the driving and is advanced by EndingOver. What happens is reported through MowerEvents.
constexpr double Radians = 3.14159265358979323846 / 180.0;
// The mower comes back this far beyond the other edge.
constexpr int WrapLeft = -30, WrapRight = 670, WrapTop = -30, WrapBottom = 510;
// A probe cuts only in the middle of a cell, this share of it on each side left out.
constexpr double CellEdge = 0.2;

} // namespace

// Values other than 1 and 2 get the last set.
Driving DrivingFor(int difficulty)
{
    if (difficulty == 1) return Driving { 5.0, 2.0, 0.95, 0.2 };
    if (difficulty == 2) return Driving { 5.5, 3.0, 0.95, 0.3 };
    return Driving { 6.0, 4.0, 0.95, 0.4 };
}

// Pictures cover only headings from 0 to 90 degrees, in steps of 10; the other quadrants are
// mirrored from these. Heading 120 becomes 60 mirrored left to right, and 200 becomes 20 mirrored
// both ways. A single mirroring swaps left and right turns, so the turn changes sign; two cancel
// out.
PictureChoice ChoosePicture(double heading, int turn, int animation)
{
    PictureChoice choice;
    const int r = static_cast<int>(heading * 0.1 + 0.5);
    // Rounding can reach a full circle: heading 358 gives 36 steps, which the modulo brings back
    // to 0.
    int d = (10 * r) % 360;
    if (d < 0) d += 360;
    int t = turn;
    if (d > 90 && d <= 180) {
        d = 180 - d;
        choice.mirrorLeftRight = true;
        t = -t;
    } else if (d > 180 && d <= 270) {
        d -= 180;
        choice.mirrorLeftRight = choice.mirrorUpDown = true;
    } else if (d > 270) {
        d = 360 - d;
        choice.mirrorUpDown = true;
        t = -t;
    }
    const int step = d / 10;
    if (t == 0) {
        choice.kind = MowerPicture::Straight;
        choice.number = std::clamp(step * StraightFrames + animation / 2, 0, StraightPictures - 1);
    } else {
        choice.kind = t < 0 ? MowerPicture::Left : MowerPicture::Right;
        choice.number = std::clamp(step * TurnFrames + animation / 2, 0, TurnPictures - 1);
    }
    return choice;
}

void MowerGame::StartLevel(const MowerLevel& level, std::shared_ptr<const std::vector<uint8_t>> collision, const Driving& newDriving)
{
    grid = level.grid;
    for (auto& column : grass) column.fill(Uncut);
    for (auto& column : blocked) column.fill(0);
    for (auto [column, row] : level.blocks) blocked[column][row] = 1;
    mask = std::move(collision);
    // A level without a start of its own keeps the previous start position.
    if (level.hasStart) {
        startX = level.startX;
        startY = level.startY;
    }
    driving = newDriving;
    attemptsLeft = SpareAttempts;
    won = false;
    StartAttempt();
    // StartAttempt clears the delay, so it has to be set afterwards; a later attempt sets off
    // without it.
    startDelay = StartDelay;
}

void MowerGame::StartAttempt()
{
    x = startX;
    y = startY;
    vx = vy = ax = ay = 0;
    heading = 0;
    turn = 0;
    animation = 0;
    ending = 0;
    wrecked = false;
    startDelay = 0;
}

// Counts one step on each call, so it belongs in the tick once; it answers true from call number
// EndingTicks after the ending began.
bool MowerGame::EndingOver()
{
    if (ending == 0) return false;
    ++ending;
    return ending > EndingTicks;
}

void MowerGame::Tick(const MowerInput& input, MowerEvents& events)
{
    const bool driving = ending == 0;
    if (driving) Drive(input);
    // Comes before the probes, so a cell cut in this tick starts to open in the next. It also goes
    // on during the ending.
    OpenCells(events);
    if (driving) {
        TestProbes(events);
        if (AllCut()) {
            ending = 1;
            won = true;
            events.OnWin();
        }
    }
    // Each picture lasts two ticks: animation / 2 runs from 0 to 3 in a turn and from 0 to 5
    // straight ahead.
    animation = (animation + 1) % (turn != 0 ? 8 : 12);
}

void MowerGame::Drive(const MowerInput& input)
{
    turn = 0;
    // Until the delay is over, steering is ignored and the acceleration stays 0, so the mower
    // stands still.
    if (startDelay > 0) {
        --startDelay;
    } else {
        if (input.left) {
            heading -= driving.steering;
            if (heading < 0) heading += 360;
            turn = -1;
        }
        // With both keys held the two heading changes cancel out, but the turn shown is the right
        // one.
        if (input.right) {
            heading = std::fmod(heading + driving.steering, 360.0);
            turn = 1;
        }
        ax = driving.acceleration * std::cos(heading * Radians);
        ay = driving.acceleration * std::sin(heading * Radians);
    }
    // The position moves by the velocity of the previous tick; the new one is damped and capped
    // first.
    x += vx;
    y += vy;
    vx += ax;
    vy += ay;
    vx *= driving.damping;
    vy *= driving.damping;
    const double speed = std::sqrt(vx * vx + vy * vy);
    // Scaling both parts by the same factor caps the speed without changing the direction.
    if (speed > driving.topSpeed) {
        vx *= driving.topSpeed / speed;
        vy *= driving.topSpeed / speed;
    }
    // The tests are strict, so a mower put at -30 is not sent straight back to 670.
    if (static_cast<int>(x) > WrapRight) x = WrapLeft;
    else if (static_cast<int>(x) < WrapLeft) x = WrapRight;
    if (static_cast<int>(y) > WrapBottom) y = WrapTop;
    else if (static_cast<int>(y) < WrapTop) y = WrapBottom;
}

void MowerGame::OpenCells(MowerEvents& events)
{
    for (int column = 0; column < grid.columns; ++column) {
        for (int row = 0; row < grid.rows; ++row) {
            int8_t& value = grass[column][row];
            // Uncut means untouched, 0 fully open, and the values between are cells still opening.
            if (value < 1 || value > Uncut - 1) continue;
            value = static_cast<int8_t>(std::max(value - OpeningStep, 0));
            events.OnCellOpens(column, row, value);
        }
    }
}

void MowerGame::ProbePoint(int probe, int& wx, int& wy) const
{
    // Turns the probe around the picture's pivot: at heading 90, a point 10 to the right of it
    // lands 10 below the mower's position.
    const double px = ProbePoints[probe][0] - PictureX;
    const double py = ProbePoints[probe][1] - PictureY;
    const double c = std::cos(heading * Radians), s = std::sin(heading * Radians);
    wx = static_cast<int>(static_cast<int>(x) + (px * c - py * s));
    wy = static_cast<int>(static_cast<int>(y) + (px * s + py * c));
}

bool MowerGame::CellAt(int wx, int wy, int& column, int& row) const
{
    if (wx < grid.x1 || wx > grid.x2 || wy < grid.y1 || wy > grid.y2) return false;
    const int inX = (wx - grid.x1) % grid.cellWidth;
    const int inY = (wy - grid.y1) % grid.cellHeight;
    // In a cell 40 wide only offsets 9 to 31 count, so brushing a border cuts nothing. On false,
    // column and row are left as they were.
    if (inX <= CellEdge * grid.cellWidth || inX >= (1 - CellEdge) * grid.cellWidth) return false;
    if (inY <= CellEdge * grid.cellHeight || inY >= (1 - CellEdge) * grid.cellHeight) return false;
    column = (wx - grid.x1) / grid.cellWidth;
    row = (wy - grid.y1) / grid.cellHeight;
    return true;
}

bool MowerGame::Collides(int wx, int wy) const
{
    // Points off the mask hit nothing, which lets the mower pass the screen edge and wrap.
    if (!mask || wx < 0 || wx >= MaskWidth || wy < 0 || wy >= MaskHeight) return false;
    return (*mask)[static_cast<size_t>(wy) * MaskWidth + wx] != 0;
}

void MowerGame::TestProbes(MowerEvents& events)
{
    for (int probe = 0; probe < Probes; ++probe) {
        int wx = 0, wy = 0;
        ProbePoint(probe, wx, wy);
        int column = 0, row = 0;
        // Leaving Uncut at once makes a cell sound only once and hands it to OpenCells.
        if (CellAt(wx, wy, column, row) && !blocked[column][row] && grass[column][row] == Uncut) {
            events.OnGrass();
            grass[column][row] = Uncut - 1;
        }
        // One wreck is enough: a second probe on the obstacle would only start it again.
        if (!wrecked && Collides(wx, wy)) {
            events.OnHit();
            wrecked = true;
            ending = 1;
            turn = 0;
        }
    }
}

bool MowerGame::AllCut() const
{
    for (int column = 0; column < grid.columns; ++column) {
        for (int row = 0; row < grid.rows; ++row) {
            // A cell still opening is above 0 too, so the win waits until the last one is fully
            // open.
            if (grass[column][row] > 0 && !blocked[column][row]) return false;
        }
    }
    return true;
}

} // namespace mower
