// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "games/train/switches.h"
#include "games/train/track.h"

class ActiveArea;

// The rules of the train game, without pictures or sounds: the locomotive runs by itself along
// the closed tracks at a constant speed, picks up every cargo it passes, and at certain points
// the active mode of a switch sends it onto another track or back the way it came. Clicking a
// switch turns it to its next mode.
namespace train {

constexpr float LocoSpeed = 4.0f;
// A cargo is taken when the locomotive comes closer than this (squared distance in pixels).
constexpr float PickUpDistanceSquared = 10.0f;

class TrainEvents {
public:
    virtual ~TrainEvents() = default;
    virtual void OnCargo(int /*slot*/) {}
    virtual void OnSwitch(int /*index*/) {}
};

struct TrainInput {
    int mouseX = 0;
    int mouseY = 0;
    bool leftPressed = false;
};

enum class TrainOutcome { Running, Won };

class TrainGame {
public:
    // Starts a level: the locomotive on point 0 of track 1, heading for point 1. Throws
    // "Train - no start area (#1)!" and, for a redirection onto a track the level does not
    // have, "Bad switch description - area (%d) does not exist!!!".
    void Start(TrainLevel level, const TrackSet& levelTracks);
    TrainOutcome Tick(const TrainInput& input, TrainEvents& events);

    // The locomotive frame for an animation phase of 0 to 6.
    int LocoFrame(int phase) const { return headingFrameBase + phase; }

    TrainLevel level;
    TrackSet tracks;
    const ActiveArea* currentArea = nullptr;
    float x = 0;
    float y = 0;
    float speed = LocoSpeed;
    int pointIndex = 0;
    // The point at which the switches were last asked, so that they act once per point.
    int rememberedIndex = -1;
    int headingFrameBase = 0;
    int cargoRemaining = 0;

private:
    bool PickUpCargo(TrainEvents& events);
    void Move();
    // True when a redirection acted, which uses up the tick's click.
    bool Redirect();
    void TurnSwitches(const TrainInput& input, TrainEvents& events);
    void PlaceOn(const ActiveArea* area, int index);
};

} // namespace train
