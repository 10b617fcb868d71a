// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "games/kit/level_files.h"

class Parser;

// The astronomer's connect-the-stars puzzle, without display or sound: the stars of a level,
// the clicks that join them in order, the help that says the next number, and the reveal of
// the figure once the last star is joined.
namespace sky {

constexpr int StarPictures = 14;
// One spoken number a star, "voice\\g_sky01" to "voice\\g_sky50": a level has no more stars.
constexpr int MaxStars = 50;
// Star 1 starts the figure and star 2 is the first one clicked.
constexpr int MinStars = 2;
// A star is hovered and clicked within this distance on each axis (less than), so its target is
// 2 * HoverRadius - 1 = 33 pixels square: a little more than a small child's hand needs.
constexpr int HoverRadius = 17;
// Ticks one help period lasts.
constexpr int HelpTicks = 120;
constexpr int TwinkleCount = 128;

struct Star {
    int labelX = 0, labelY = 0;
    int x = 0, y = 0;
    int picture = 0;
};

struct Level {
    std::vector<Star> stars;
    // The star the closing line goes to.
    int close = 0;
    // "sky\\" + name, the figure shown when the stars are joined.
    std::string picture;
};

// "bitmaps\\sky\\map%02d".
const LevelFiles& Levels();
// Reads a level script; `where` names it in messages. A number left out before its group
// closes reads as 0, a name as none. Throws Exception for a level the game cannot play: fewer
// than two stars or more than there are spoken numbers, a star off the sky, a close star that
// is not a star of the level, no picture.
Level ReadLevel(Parser& parser, const std::string& where);
// Throws Exception when a star after the first can never be clicked: no point of the sky area
// (`inSky`, the scene's "Main") near it hovers it rather than a later star.
void CheckStarsCanBeClicked(const Level& level, const std::string& where, const std::function<bool(int, int)>& inSky);
Level LoadLevel(int number);

enum class State { Playing = 0, Complete = 1, Revealing = 2 };

struct Input {
    int x = 0, y = 0;
    bool leftPressed = false, rightPressed = false;
    bool inMain = false, inHelp = false;
};

// What the screen does for the game: sounds, the reveal, the voices.
class Events {
public:
    virtual ~Events() = default;
    virtual void OnHoverStart() {}
    virtual void OnGood() {}
    virtual void OnWrong() {}
    // The last star was joined: the reveal of the picture starts.
    virtual void OnComplete() {}
    // The pointer came over the help area.
    virtual void OnHelpHover() {}
    // The help area was clicked: "next number" is said.
    virtual void OnHelpClick() {}
    // Whether "next number" is still being said.
    virtual bool NextNumberVoicePlaying() { return false; }
    // Says the number `number`.
    virtual void SayNumber(int /*number*/) {}
    // One step of the reveal; true when it is done.
    virtual bool StepReveal() { return true; }
};

enum class Outcome { Playing, LevelOver };

struct Twinkle {
    short x = 0, y = 0;
    short red = 0, green = 0, blue = 0;
    // Per mille, 250 to 1000.
    short brightness = 1000;
};

class SkyGame {
public:
    void Start(Level level);
    Outcome Tick(const Input& input, Events& events);
    // The twinkles' places are drawn from `inside`, the pixels of the sky area (not empty).
    void MakeTwinkles(const std::vector<std::pair<short, short>>& inside);
    void TickTwinkles();

    Level level;
    State state = State::Playing;
    int connected = 0;
    int next = 1;
    int hovered = -1;
    int helpTimer = 0;
    bool numberVoiceStarted = false;
    bool overHelp = false;
    bool rubberBand = false;
    std::vector<Twinkle> twinkles;

    // These run on across levels and games, as the animation's rhythm does.
    static int twinkleDivider;
    static int hoverToggle;

private:
    void TickPlaying(const Input& input, Events& events);
};

} // namespace sky
