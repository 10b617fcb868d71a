// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <functional>

#include "games/cook/cook_level.h"

// The rules of the cook's game, without pictures or sounds. Three counters, one above the
// other; the cook stands at their right ends, hungry pigs come in from the left and walk
// towards him. A full plate thrown along the cook's counter is eaten by the first hungry pig it
// meets, which is then pushed back while it eats; a pig pushed out at the left is fed and
// leaves. A pig that finishes eating first is hungry again and sends its empty plate back,
// which the cook must catch. Positions along a counter are measured leftwards from the cook's
// end of it.
namespace cook {

constexpr int Counters = 3;
constexpr std::array<int, Counters> CounterX { 456, 470, 495 };
constexpr std::array<int, Counters> CounterY { 175, 278, 407 };
constexpr int PigSlots = 40;
constexpr int PlateSlots = 40;
// A pig's mouth lies this far to the right of its position.
constexpr int MouthOffset = 60;
// A full plate this close to a hungry pig's mouth (either side, strictly) is eaten.
constexpr int EatingReach = 5;
// A hungry pig whose mouth is this close to the cook has reached him.
constexpr int CookReach = 35;
// An empty plate closer than this to the cook on his counter is caught.
constexpr int CatchReach = 32;
// The pig picture stands this far left of the counter's x minus the position.
constexpr int PigPictureOffset = 120;
// A pig within this distance of the entrance keeps the next pig of its counter out.
constexpr int EntranceLength = 120;
constexpr int MaxEatingTime = 300;
// The cook's "plate" animation lets go of the plate on this frame.
constexpr int ThrowFrame = 59;
// How long the end of a level is shown, in ticks.
constexpr int EndingTicks = 60;
// A pig comes in on average once in this many ticks while there is room.
constexpr int EntranceChance = 100;
constexpr int StartCounter = 1;

enum PigState : int { PigFree = 0, PigHungry = 3, PigEating = 4 };
enum PlateState : int { PlateFree = 0, PlateFull = 1, PlateEmpty = 2 };

struct CookPig {
    int counter = 0;
    // The counter's x minus the picture's x plus 120: the counter's x at the entrance, falling
    // as the pig walks right.
    float position = 0;
    int state = PigFree;
    int eatingTime = 0;
};

struct CookPlate {
    int counter = 0;
    float distance = 0;
    int state = PlateFree;
};

// What the player did in this tick, as the cook's handler reads it.
struct CookInput {
    bool up = false;
    bool down = false;
    // Space, or a mouse button pressed.
    bool throwPlate = false;
};

// Told about everything the screen plays or shows.
class CookEvents {
public:
    virtual ~CookEvents() = default;
    virtual void OnPlateBreak() {}
    virtual void OnPlateCaught() {}
    virtual void OnPlatePut() {}
    virtual void OnPigEnters(int /*slot*/) {}
    virtual void OnPigEats(int /*slot*/) {}
    // The pig is hungry again and has sent its plate back: it walks again.
    virtual void OnPigWalks(int /*slot*/) {}
    // Fed and gone; its slot is free.
    virtual void OnPigLeaves(int /*slot*/) {}
    // Whether any pig is eating now; asked once a played tick.
    virtual void OnEating(bool /*anyone*/) {}
    // The cook stepped (or tried to step past the end counter): the throw is off.
    virtual void OnCookMove() {}
    virtual void OnThrowStart() {}
    // The level's ending began (true) or a new level began (false) since the cook last looked.
    virtual void OnCookEnding(bool /*ended*/) {}
};

enum class CookPhase {
    Playing,
    // The level was won or lost in this tick: the ending starts.
    EndStarted,
    // The ending is being shown.
    Ending,
    // The ending has been shown: on to the next level, a replay or the end.
    Over,
};

class CookGame {
public:
    // A new game: the cook at the middle counter, nothing thrown.
    CookGame();

    // Starts a level with empty counters; the cook stays where he stands.
    void Start(const CookLevel& level);
    // One tick of pigs and plates (the cook acts afterwards, through CookTurn).
    CookPhase Tick(CookEvents& events);
    // The cook's handler: steps, throws and lets go of the plate when his animation, at
    // `frame`, reaches the throw frame.
    void CookTurn(const CookInput& input, int frame, CookEvents& events);

    // Pigs of the level not yet fed: on screen and still to come.
    int PigsLeft() const { return pigsToFeed + pigsOnScreen; }
    bool Throwing() const { return throwing; }
    // The screen's x of a pig's picture.
    static int PigX(const CookPig& pig) { return CounterX[pig.counter] - static_cast<int>(pig.position) - PigPictureOffset; }

    CookLevel level;
    std::array<CookPig, PigSlots> pigs {};
    std::array<CookPlate, PlateSlots> plates {};
    int cookCounter = StartCounter;
    // Occupied pig slots, and pigs of the level that have not come in yet.
    int pigsOnScreen = 0;
    int pigsToFeed = 0;
    // 0 while the level is played, then counting the ticks of its ending.
    int ending = 0;
    bool won = false;
    // Stands in for std::rand in tests.
    std::function<int()> random;

private:
    void MovePlates(CookEvents& events);
    void MovePigs(CookEvents& events);
    void LetPigsIn(CookEvents& events);
    // False when every plate slot is taken.
    bool PutPlate(int counter, float distance, int state);
    // Whether a pig on the counter is still within reach of its entrance.
    bool EntranceBusy(int counter) const;

    // A throw has started and its plate is not down yet.
    bool throwing = false;
    // Whether the level was ending when the cook last looked.
    bool sawEnding = false;
};

} // namespace cook
