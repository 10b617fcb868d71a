// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "games/train/train_game.h"

#include "scene/active_area.h"
#include "base/exception.h"

namespace train {

namespace {
constexpr int StartTrack = 1;
}

void TrainGame::Start(TrainLevel newLevel, const TrackSet& levelTracks)
{
    level = std::move(newLevel);
    // The copied set still points at the caller's areas, which have to outlive this game or its
    // next Start.
    tracks = levelTracks;
    const ActiveArea* start = tracks.Find(StartTrack);
    if (start == nullptr || start->PointCount() == 0) throw Exception("Train - no start area (#1)!");
    // A redirection is checked when the level starts rather than when it first acts, so that a
    // broken level shows itself at once and not in the middle of a game.
    for (const TrainSwitch& trainSwitch : level.switches) {
        for (const SwitchMode& mode : trainSwitch.modes) {
            for (const Redirection& redirection : mode.redirections) {
                // Track 0 stands for turning back on the spot, so there is no target to look up
                // and the other target fields are not used.
                if (redirection.toArea == 0) continue;
                const ActiveArea* to = tracks.Find(redirection.toArea);
                if (to == nullptr) throw Exception("Bad switch description - area (%d) does not exist!!!", redirection.toArea);
                // PlaceOn will pass this point straight to GetPoint, so it must be one of the
                // track's own, 0 to PointCount() - 1.
                if (redirection.toPoint < 0 || redirection.toPoint >= to->PointCount()) {
                    throw Exception("Bad switch description - area (%d) has no point %d", redirection.toArea, redirection.toPoint);
                }
            }
        }
    }
    cargoRemaining = static_cast<int>(level.cargo.size());
    speed = LocoSpeed;
    headingFrameBase = 0;
    // No point has index -1, so the first tick asks the switches even if the locomotive is still
    // at point 0.
    rememberedIndex = -1;
    PlaceOn(start, 0);
}

// Track, index and position change together here; speed is left to the caller.
void TrainGame::PlaceOn(const ActiveArea* area, int index)
{
    currentArea = area;
    pointIndex = index;
    area->GetPoint(index, x, y);
}

TrainOutcome TrainGame::Tick(const TrainInput& input, TrainEvents& events)
{
    // Cargo is tested at the position the last tick left, before moving, so the winning tick
    // neither moves the locomotive nor handles a click.
    if (PickUpCargo(events)) return TrainOutcome::Won;
    Move();
    if (!Redirect()) TurnSwitches(input, events);
    // Noted after Redirect, so that a jump to point 4 of another track stores 4, and the switches
    // are not asked again until the index changes.
    rememberedIndex = pointIndex;
    return TrainOutcome::Running;
}

bool TrainGame::PickUpCargo(TrainEvents& events)
{
    for (size_t slot = 0; slot < level.cargo.size(); ++slot) {
        CargoSlot& cargo = level.cargo[slot];
        if (!cargo.present) continue;
        const float dx = x - cargo.x;
        const float dy = y - cargo.y;
        // The limit itself does not count: offsets of 3 and 1 give 10 and miss, while 3 and 0 give
        // 9 and pick up.
        if (dx * dx + dy * dy >= PickUpDistanceSquared) continue;
        cargo.present = false;
        events.OnCargo(static_cast<int>(slot));
        if (--cargoRemaining <= 0) return true;
    }
    return false;
}

void TrainGame::Move()
{
    if (currentArea == nullptr) return;
    const int count = currentArea->PointCount();
    // The sign of speed is the direction of travel. On a track of 5 points, going backwards from
    // point 0 leads to point 4.
    const int target = WrapPoint(speed > 0 ? pointIndex + 1 : pointIndex - 1, count);
    float tx = 0, ty = 0;
    currentArea->GetPoint(target, tx, ty);
    // The heading is taken before the step, from the present position towards the next point.
    // Heading 6 gives frame base 42.
    headingFrameBase = HeadingIndex(x, y, tx, ty) * FramesPerHeading;
    currentArea->MoveAlongPath(x, y, pointIndex, speed);
}

bool TrainGame::Redirect()
{
    if (currentArea == nullptr || pointIndex == rememberedIndex) return false;
    // This is the point just left, seen against the direction of travel: on 6 points, arriving
    // backwards at 5 means coming from 0.
    const int previous = WrapPoint(speed > 0 ? pointIndex - 1 : pointIndex + 1, currentArea->PointCount());
    for (const TrainSwitch& trainSwitch : level.switches) {
        for (const Redirection& redirection : trainSwitch.modes[trainSwitch.currentMode].redirections) {
            // A track number the level lacks yields null, which cannot equal currentArea here, so
            // such a redirection never acts.
            if (tracks.Find(redirection.fromArea) != currentArea) continue;
            if (redirection.fromPreviousPoint != previous || redirection.fromPoint != pointIndex) continue;
            if (redirection.toArea == 0) {
                // Position and index stay as they are; only the direction is reversed.
                speed = -speed;
                return true;
            }
            const ActiveArea* to = tracks.Find(redirection.toArea);
            if (to == nullptr) throw Exception("Bad switch description - area (%d) does not exist!!!", redirection.toArea);
            PlaceOn(to, redirection.toPoint);
            // The shorter way round the loop towards the heading point gives the direction.
            const int count = to->PointCount();
            // On 6 points, from 0 towards 5 gives d = 5, more than 3, so it becomes -1 and the
            // locomotive runs backwards. From 5 towards 0, -5 becomes 1 and it runs forwards.
            int d = redirection.toHeadingPoint - redirection.toPoint;
            if (d > count / 2) d -= count;
            else if (d < -(count / 2)) d += count;
            speed = d > 0 ? LocoSpeed : -LocoSpeed;
            // The first match in file order wins. The search must end here, since the track and
            // index it compares with have just changed.
            return true;
        }
    }
    return false;
}

void TrainGame::TurnSwitches(const TrainInput& input, TrainEvents& events)
{
    if (!input.leftPressed) return;
    // The loop goes on after a hit, so one click turns every switch whose pictures overlap at that
    // spot.
    for (size_t index = 0; index < level.switches.size(); ++index) {
        TrainSwitch& trainSwitch = level.switches[index];
        const SwitchMode& mode = trainSwitch.modes[trainSwitch.currentMode];
        if (mode.picture.empty()) continue;
        if (input.mouseX < trainSwitch.x || input.mouseX > trainSwitch.x + mode.width) continue;
        if (input.mouseY < trainSwitch.y || input.mouseY > trainSwitch.y + mode.height) continue;
        trainSwitch.currentMode = (trainSwitch.currentMode + 1) % static_cast<int>(trainSwitch.modes.size());
        events.OnSwitch(static_cast<int>(index));
    }
}

} // namespace train
