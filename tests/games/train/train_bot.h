// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>

#include "games/bot_hands.h"
#include "games/train/train_screen.h"
#include "scene/active_area.h"

// The bot sets every switch so that the track the locomotive is on leads towards cargo: it
// stays on a track with cargo and leaves an empty one by the shortest way to one with cargo.
namespace train_bot {

using namespace train;

constexpr int Unreachable = 1000;

// Closer than this to a side of a track, a cargo lies on it.
constexpr double OnTrackDistance = 3.0;

inline double DistanceToSegment(double px, double py, const ActiveArea::Point& a, const ActiveArea::Point& b)
{
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double length = dx * dx + dy * dy;
    const double t = length == 0 ? 0 : std::clamp(((px - a.x) * dx + (py - a.y) * dy) / length, 0.0, 1.0);
    return std::hypot(px - (a.x + t * dx), py - (a.y + t * dy));
}

inline bool HasCargo(const TrainGame& game, const ActiveArea* track)
{
    if (track == nullptr) return false;
    const auto& points = track->Points();
    for (const CargoSlot& cargo : game.level.cargo) {
        if (!cargo.present) continue;
        for (size_t i = 0; i < points.size(); ++i) {
            if (DistanceToSegment(cargo.x, cargo.y, points[i], points[(i + 1) % points.size()]) < OnTrackDistance) return true;
        }
    }
    return false;
}

// How many redirections each track is from one that still has cargo, over every mode of every
// switch.
inline std::map<int, int> DistancesToCargo(const TrainGame& game)
{
    std::set<int> numbers { 1 };
    std::multimap<int, int> ways;
    for (const TrainSwitch& trainSwitch : game.level.switches) {
        for (const SwitchMode& mode : trainSwitch.modes) {
            for (const Redirection& redirection : mode.redirections) {
                numbers.insert(redirection.fromArea);
                if (redirection.toArea == 0) continue;
                numbers.insert(redirection.toArea);
                ways.emplace(redirection.fromArea, redirection.toArea);
            }
        }
    }
    std::map<int, int> distance;
    for (int number : numbers) distance[number] = HasCargo(game, game.tracks.Find(number)) ? 0 : Unreachable;
    for (size_t round = 0; round < numbers.size(); ++round) {
        for (auto [from, to] : ways) distance[from] = std::min(distance[from], distance[to] + 1);
    }
    return distance;
}

inline int CurrentTrack(const TrainGame& game, const std::map<int, int>& distance)
{
    for (const auto& [number, steps] : distance) {
        if (game.tracks.Find(number) == game.currentArea) return number;
    }
    return 0;
}

// The mode of a switch that brings the locomotive nearest to cargo from the track it is on;
// the current one when no mode does better.
inline int BestMode(const TrainSwitch& trainSwitch, int track, const std::map<int, int>& distance)
{
    int best = trainSwitch.currentMode, bestScore = 0;
    for (size_t m = 0; m < trainSwitch.modes.size(); ++m) {
        int score = 0;
        for (const Redirection& redirection : trainSwitch.modes[m].redirections) {
            if (redirection.fromArea != track || redirection.toArea == 0) continue;
            score += distance.at(track) - distance.at(redirection.toArea);
        }
        if (score > bestScore || (static_cast<int>(m) == trainSwitch.currentMode && score == bestScore)) {
            best = static_cast<int>(m), bestScore = score;
        }
    }
    return best;
}

class Bot {
public:
    int Frame(TrainScreen& screen, BotHands& hands)
    {
        constexpr int TicksPerFrame = 2;
        const TrainGame& game = screen.Game();
        if (screen.Level() != lastLevel) lastLevel = screen.Level(), ++levelsSeen;
        hands.stuckNote = "level " + std::to_string(lastLevel);
        const std::map<int, int> distance = DistancesToCargo(game);
        const int track = CurrentTrack(game, distance);
        for (const TrainSwitch& trainSwitch : game.level.switches) {
            const SwitchMode& mode = trainSwitch.modes[trainSwitch.currentMode];
            if (mode.picture.empty() || BestMode(trainSwitch, track, distance) == trainSwitch.currentMode) continue;
            hands.Click(trainSwitch.x + mode.width / 2, trainSwitch.y + mode.height / 2);
            break;
        }
        return TicksPerFrame;
    }

    int levelsSeen = 0;

private:
    int lastLevel = 0;
};

} // namespace train_bot
