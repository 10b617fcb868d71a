// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "games/cook/cook_game.h"

#include <algorithm>
#include <cstdlib>

namespace cook {

// Plays a level's pigs, plates and cook without pictures or sounds, and reports what happens
// through CookEvents. Start sets up the level; after that each tick calls Tick first and CookTurn
// second. Both share the plate slots: the cook's throws fill them with full plates, pigs that
// finish eating fill them with empty ones. `ending` is the switch for everything: at 0 the level
// is played, and from 1 on Tick just counts it up while pigs and plates stand still.
CookGame::CookGame() : random([] { return std::rand(); }) {}

// Leaves cookCounter, throwing and sawEnding alone. After an ending sawEnding is still true, so
// the next CookTurn notices the change, drops an unfinished throw and reports OnCookEnding(false).
void CookGame::Start(const CookLevel& newLevel)
{
    level = newLevel;
    pigs.fill(CookPig {});
    plates.fill(CookPlate {});
    pigsOnScreen = 0;
    pigsToFeed = level.pigsToFeed;
    ending = 0;
    won = false;
}

CookPhase CookGame::Tick(CookEvents& events)
{
    // Taken before the moves, so that the tick in which the level ends can return EndStarted and
    // the later ones Ending.
    const bool playing = ending == 0;
    if (playing) {
        MovePlates(events);
        MovePigs(events);
        LetPigsIn(events);
        // Tested after the moves: if a plate breaks in the tick in which the last pig leaves, the
        // level is still won.
        if (pigsOnScreen <= 0 && pigsToFeed <= 0) {
            ending = 1;
            won = true;
        }
        bool anyoneEating = false;
        for (const CookPig& pig : pigs) anyoneEating = anyoneEating || pig.state == PigEating;
        events.OnEating(anyoneEating);
    }
    for (CookPig& pig : pigs) {
        // Runs during the ending too. The cap of 300 means that a pigEatingTime above it is never
        // reached; such a pig stops eating only by being pushed out.
        if (pig.state == PigEating) pig.eatingTime = std::min(pig.eatingTime + 1, MaxEatingTime);
    }
    if (playing && ending == 0) return CookPhase::Playing;
    // The tick that ends the level raises 1 to 2 and returns EndStarted, later ones return Ending
    // up to 60, and 61 gives Over: the 60th tick, counting the first.
    ++ending;
    if (ending <= EndingTicks) return playing ? CookPhase::EndStarted : CookPhase::Ending;
    return CookPhase::Over;
}

void CookGame::MovePlates(CookEvents& events)
{
    for (CookPlate& plate : plates) {
        if (plate.state == PlateFull) {
            // Plates are drawn at CounterX minus distance, so this is x 0. On the middle counter
            // at speed 5, a plate gets to 470 in 94 ticks and breaks in the 95th.
            if (plate.distance >= static_cast<float>(CounterX[plate.counter])) {
                events.OnPlateBreak();
                plate.state = PlateFree;
                ending = 1;
            }
            plate.distance += level.plateFullSpeed;
        } else if (plate.state == PlateEmpty) {
            if (plate.distance < CatchReach && plate.counter == cookCounter) {
                events.OnPlateCaught();
                plate.state = PlateFree;
            }
            // A plate already past the cook is lost even when he steps in front of it now: he
            // catches it too late, and it breaks.
            if (plate.distance < 0) {
                events.OnPlateBreak();
                plate.state = PlateFree;
                ending = 1;
            }
            plate.distance -= level.plateEmptySpeed;
        }
    }
}

void CookGame::MovePigs(CookEvents& events)
{
    for (int slot = 0; slot < PigSlots; ++slot) {
        CookPig& pig = pigs[slot];
        if (pig.state == PigHungry) {
            const float mouth = pig.position + MouthOffset;
            for (CookPlate& plate : plates) {
                if (plate.state != PlateFull || plate.counter != pig.counter) continue;
                // The window is 10 wide with both ends left out. At the default speeds plate and
                // mouth close by 5.6 a tick and cannot miss it; closing by 10 or more could step
                // over it.
                if (plate.distance <= mouth - EatingReach || plate.distance >= mouth + EatingReach) continue;
                plate.state = PlateFree;
                pig.state = PigEating;
                pig.eatingTime = 0;
                events.OnPigEats(slot);
                break;
            }
            // True from position -25 down (-25 + 60 - 35 = 0). A pig that took a plate just above
            // is tested as well, so feeding it that late does not save the level.
            if (pig.position + MouthOffset - CookReach <= 0) ending = 1;
            pig.position -= level.pigHungrySpeed;
        }
        // Not an else: a pig that has just taken a plate is already pushed back in this tick.
        if (pig.state == PigEating) {
            if (pig.position >= static_cast<float>(CounterX[pig.counter])) {
                pig = CookPig {};
                --pigsOnScreen;
                events.OnPigLeaves(slot);
                // The pigs after it wait for the next tick.
                return;
            }
            if (pig.eatingTime >= level.pigEatingTime) {
                pig.state = PigHungry;
                pig.eatingTime = 0;
                if (PutPlate(pig.counter, pig.position + MouthOffset, PlateEmpty)) events.OnPigWalks(slot);
            }
            pig.position += level.pigEatingSpeed;
        }
    }
}

bool CookGame::EntranceBusy(int counter) const
{
    for (const CookPig& pig : pigs) {
        // Eating pigs count too. At speed 0.6 a new pig needs about 200 ticks to clear the 120
        // pixels.
        if (pig.state != PigFree && pig.counter == counter && pig.position > static_cast<float>(CounterX[counter] - EntranceLength)) return true;
    }
    return false;
}

void CookGame::LetPigsIn(CookEvents& events)
{
    if (std::min(level.pigsOnScreen - pigsOnScreen, pigsToFeed) <= 0) return;
    int freeCounters[Counters];
    int count = 0;
    for (int counter = 0; counter < Counters; ++counter) {
        if (!EntranceBusy(counter)) freeCounters[count++] = counter;
    }
    // The zero count must be turned away before the remainder by count below. random() is drawn
    // first for the chance, then for the counter, an order that a test's fixed numbers depend on.
    if (count == 0 || random() % EntranceChance != 0) return;
    const int counter = freeCounters[random() % count];
    --pigsToFeed;
    for (int slot = 0; slot < PigSlots; ++slot) {
        CookPig& pig = pigs[slot];
        if (pig.state != PigFree) continue;
        pig = CookPig { counter, static_cast<float>(CounterX[counter]), PigHungry, 0 };
        ++pigsOnScreen;
        events.OnPigEnters(slot);
        return;
    }
}

bool CookGame::PutPlate(int counter, float distance, int state)
{
    for (CookPlate& plate : plates) {
        if (plate.state != PlateFree) continue;
        plate = CookPlate { counter, distance, state };
        return true;
    }
    return false;
}

void CookGame::CookTurn(const CookInput& input, int frame, CookEvents& events)
{
    // Looked at first, so that a click in a level's first tick is not undone by the change of
    // animation.
    const bool ended = ending != 0;
    if (ended != sawEnding) {
        sawEnding = ended;
        // The ending's animation replaces the throw's: a plate in the air is dropped with it,
        // so that the next level does not wait for a throw that never lands.
        throwing = false;
        events.OnCookEnding(ended);
    }
    if (ending == 0) {
        const bool moved = input.up || input.down;
        // Each step is clamped on its own, down first. Both keys together cancel out at counters 0
        // and 1, but at 2 down does nothing and up leads to 1.
        if (input.down) cookCounter = std::min(cookCounter + 1, Counters - 1);
        if (input.up) cookCounter = std::max(cookCounter - 1, 0);
        if (moved) {
            throwing = false;
            events.OnCookMove();
        }
        if (input.throwPlate && !throwing) {
            throwing = true;
            events.OnThrowStart();
        }
        if (frame == ThrowFrame && throwing) {
            throwing = false;
            // A step cancels the throw, so this is still the counter where it began. With no free
            // slot the throw ends without a plate or an event.
            if (PutPlate(cookCounter, 0.0f, PlateFull)) events.OnPlatePut();
        }
    }
}

} // namespace cook
