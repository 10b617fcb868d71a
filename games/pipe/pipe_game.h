// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>
#include <random>

#include "games/pipe/pipe_level.h"
#include "graphics/display.h"

// The rules of the pipe game, without pictures or sounds. A pipe of equal segments slides to
// the right towards the piston, faster as it goes; some segments have holes of several kinds.
// The player picks a patch of a kind, carries it and clicks a hole of the same kind to mend it.
// The level is won when the whole pipe has passed, lost when a hole reaches the piston.
namespace plumber {

constexpr int NoHole = -1;
constexpr int NoPatch = -1;
// The first segments come on screen at once and never have a hole.
constexpr int SafeSegments = 5;
// The piston stands at screen x 545, 95 pixels left of the screen's edge: a hole is lost as
// soon as the middle of its segment reaches it.
constexpr int PistonX = 545;
constexpr int PistonReach = Display::Width - PistonX;
// Clicks mend holes only between these heights (both excluded): the pipe's band.
constexpr int PipeTop = 62;
constexpr int PipeBottom = 226;
// The most hole kinds a difficulty asks for, and the kinds of each difficulty.
constexpr int MaxHoleKinds = 8;
int HoleKinds(int difficulty);

struct PipeInput {
    int mouseX = 0;
    int mouseY = 0;
    bool leftPressed = false;
    bool rightPressed = false;
    bool spacePressed = false;
};

class PipeEvents {
public:
    virtual ~PipeEvents() = default;
    virtual void OnPatchGood() {}
    virtual void OnPatchWrong() {}
    // A hole reached the piston: the pipe stops and bursts.
    virtual void OnBurst() {}
};

// Playing goes on; Won when the pipe has passed; GameOver once the level is lost and the
// player has clicked or pressed Space to go on.
enum class PipeOutcome { Playing, Won, GameOver };

class PipeGame {
public:
    // The holes are drawn from the game's own random numbers, so that a fixed seed replays them.
    explicit PipeGame(uint32_t seed) : random(seed) {}

    // Starts a level (also again): new holes, the pipe at its start, no patch in hand.
    void Start(const PipeLevel& level, int holeKinds);
    PipeOutcome Tick(const PipeInput& input, PipeEvents& events);
    // A patch button was clicked; false (and nothing changes) for a kind the level does not have.
    bool PickPatch(int kind);

    // The hole kind of segment i, or NoHole; outside the pipe there is none.
    int HoleAt(int64_t segment) const;
    // The segment under a mouse x (it may lie outside the pipe).
    int64_t SegmentUnder(int mouseX) const;
    int64_t SegmentAtPiston() const;
    // Screen x of the middle of segment i.
    int64_t SegmentCentre(int64_t segment) const;
    int HolesLeft() const;

    PipeLevel level;
    int holeKinds = 3;
    int64_t position = 0;
    int64_t totalLength = 0;
    int speed = 0;
    std::array<int8_t, MaxSegments> holes {};
    int patchInHand = NoPatch;
    bool lost = false;

private:
    int Draw() { return static_cast<int>(random() & 0x7fffffff); }

    std::minstd_rand random;
};

} // namespace plumber
