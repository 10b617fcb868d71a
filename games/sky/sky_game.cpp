// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "games/sky/sky_game.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "base/exception.h"
#include "resources/entry_values.h"
#include "graphics/display.h"
#include "resources/parser.h"

namespace sky {

// Plays the connect-the-stars puzzle and reads its levels, leaving sound and drawing to an Events
// object. ReadLevel turns a script into a Level and rejects values that later code would use
// unchecked, such as a close index out of range. Each Tick moves a small state machine: Playing
// goes to Revealing when the last star is joined, Revealing to Complete when StepReveal returns
// true, and a click in Complete ends the level. The hover rule exists twice, in Hovers for
// checking levels and in TickPlaying for play, and the two must agree.
int SkyGame::twinkleDivider = 0;
int SkyGame::hoverToggle = 0;

// The list is built on the first call and shared by later ones, so it does not depend on the order
// in which globals are initialised.
const LevelFiles& Levels()
{
    static const LevelFiles files(ResourceKind::TextScript, "bitmaps\\sky\\map%02d");
    return files;
}

namespace {

// A "(star x y)" or "(no x y)" group.
void ReadPoint(Parser& parser, int& x, int& y)
{
    x = ReadIntValue(parser);
    y = ReadIntValue(parser);
}

// A group with another name changes nothing, and a repeated one overwrites the earlier values. The
// random first picture, 0 to 13, keeps the stars from all showing the same one.
Star ReadNode(Parser& parser)
{
    Star star;
    while (parser.OpenBranch()) {
        if (parser.TokenIs("star")) ReadPoint(parser, star.x, star.y);
        else if (parser.TokenIs("no")) ReadPoint(parser, star.labelX, star.labelY);
        parser.CloseBranch();
    }
    star.picture = std::rand() % StarPictures;
    return star;
}

} // namespace

Level ReadLevel(Parser& parser, const std::string& where)
{
    Level level;
    while (parser.OpenBranch()) {
        if (parser.TokenIs("node")) {
            // Tested before the star is read and added, so the 50th node is accepted and the 51st
            // throws.
            if (static_cast<int>(level.stars.size()) >= MaxStars) {
                throw Exception("Sky level %s: more than %d stars", where.c_str(), MaxStars);
            }
            level.stars.push_back(ReadNode(parser));
        } else if (parser.TokenIs("close")) {
            level.close = ReadIntValue(parser);
        } else if (parser.TokenIs("picture")) {
            level.picture = ReadStringValue(parser);
        }
        parser.CloseBranch();
    }
    if (level.picture.empty()) throw Exception("Sky level %s: no picture", where.c_str());
    const int count = static_cast<int>(level.stars.size());
    // The figure starts at star 1 and the first click joins star 2: with one star there is
    // nothing to click and the level could never be won.
    if (count < MinStars) throw Exception("Sky level %s: %d stars, a figure needs at least %d", where.c_str(), count, MinStars);
    // close counts from 0, unlike the star numbers in the messages below: with 5 stars, 0 to 4 are
    // valid. A script without the group keeps 0, the first star. Drawing the closing line indexes
    // the stars with it directly.
    if (level.close < 0 || level.close >= count) {
        throw Exception("Sky level %s: close star %d is not one of its %d stars", where.c_str(), level.close, count);
    }
    // A star off the sky can never be clicked, so the level could never be won, and the lines
    // to it would run on far past the screen; a number far off it would be drawn nowhere, one
    // digit after the other beyond the ends of the int.
    for (int i = 0; i < count; ++i) {
        const Star& star = level.stars[static_cast<size_t>(i)];
        if (star.x < 0 || star.x >= Display::Width || star.y < 0 || star.y >= Display::Height) {
            throw Exception("Sky level %s: star %d at %d,%d is off the sky", where.c_str(), i + 1, star.x, star.y);
        }
        // A number may lie up to one screen size outside the sky on each side, so a label can hang
        // over the edge.
        if (star.labelX < -Display::Width || star.labelX >= 2 * Display::Width || star.labelY < -Display::Height || star.labelY >= 2 * Display::Height) {
            throw Exception("Sky level %s: the number of star %d at %d,%d is far off the sky", where.c_str(), i + 1, star.labelX,
                            star.labelY);
        }
    }
    return level;
}

namespace {

// Whether the mouse at x, y hovers star `index`: it is near, and no later star of the file is
// near too (of the stars near the mouse, the last is the one hovered).
bool Hovers(const Level& level, size_t index, int x, int y)
{
    auto near = [x, y](const Star& star) { return std::abs(x - star.x) < HoverRadius && std::abs(y - star.y) < HoverRadius; };
    if (!near(level.stars[index])) return false;
    // Only later stars matter, because TickPlaying lets a later match replace an earlier one.
    // Where stars 3 and 5 are both near, the mouse hovers star 5.
    for (size_t later = index + 1; later < level.stars.size(); ++later) {
        if (near(level.stars[later])) return false;
    }
    return true;
}

// Tries each pixel of the star's target until one works. For a star at x = 100 the columns are 84
// to 116; for one at x = 5 they would start at -11, and those off the screen are skipped.
bool CanBeClicked(const Level& level, size_t index, const std::function<bool(int, int)>& inSky)
{
    const Star& star = level.stars[index];
    for (int y = star.y - HoverRadius + 1; y < star.y + HoverRadius; ++y) {
        for (int x = star.x - HoverRadius + 1; x < star.x + HoverRadius; ++x) {
            if (x < 0 || x >= Display::Width || y < 0 || y >= Display::Height) continue;
            if (inSky(x, y) && Hovers(level, index, x, y)) return true;
        }
    }
    return false;
}

} // namespace

void CheckStarsCanBeClicked(const Level& level, const std::string& where, const std::function<bool(int, int)>& inSky)
{
    // Star 1 is where the figure starts; it is never clicked.
    for (size_t i = 1; i < level.stars.size(); ++i) {
        if (CanBeClicked(level, i, inSky)) continue;
        const Star& star = level.stars[i];
        throw Exception("Sky level %s: star %d at %d,%d cannot be clicked in the sky", where.c_str(), static_cast<int>(i) + 1, star.x,
                        star.y);
    }
}

Level LoadLevel(int number)
{
    Parser parser;
    Levels().Open(number, parser);
    return ReadLevel(parser, Levels().Path(number));
}

// next is the index of the star to click and connected the number of lines joined; TickPlaying
// raises them together, so next stays connected + 1.
void SkyGame::Start(Level newLevel)
{
    level = std::move(newLevel);
    state = State::Playing;
    connected = 0;
    next = 1;
    hovered = -1;
}

void SkyGame::MakeTwinkles(const std::vector<std::pair<short, short>>& inside)
{
    twinkles.clear();
    // Without this return the remainder below would divide by zero. Pixels are picked
    // independently, so two twinkles may share one.
    if (inside.empty()) return;
    for (int i = 0; i < TwinkleCount; ++i) {
        const auto [x, y] = inside[static_cast<size_t>(std::rand()) % inside.size()];
        twinkles.push_back(Twinkle { x, y, static_cast<short>(150 + std::rand() % 60), static_cast<short>(150 + std::rand() % 60),
                                     static_cast<short>(160 + std::rand() % 60), 1000 });
    }
}

void SkyGame::TickTwinkles()
{
    if (twinkleDivider == 0) {
        for (Twinkle& twinkle : twinkles) {
            // The step lies between -200 and 299, so on average twinkles brighten, and the clamp
            // holds them in range: 300 with a step of -200 gives 100, which becomes 250. The
            // divider lets this happen on every third call.
            const int brightness = twinkle.brightness + std::rand() % 500 - 200;
            twinkle.brightness = static_cast<short>(std::clamp(brightness, 250, 1000));
        }
    }
    twinkleDivider = (twinkleDivider + 1) % 3;
}

// A state change takes effect on the next tick: the first StepReveal comes one tick after
// OnComplete, and the click that ends the level is looked for only after the tick that finished
// the reveal.
Outcome SkyGame::Tick(const Input& input, Events& events)
{
    switch (state) {
    case State::Playing:
        TickPlaying(input, events);
        break;
    case State::Revealing:
        if (events.StepReveal()) state = State::Complete;
        break;
    case State::Complete:
        if (input.leftPressed || input.rightPressed) return Outcome::LevelOver;
        break;
    }
    TickTwinkles();
    return Outcome::Playing;
}

void SkyGame::TickPlaying(const Input& input, Events& events)
{
    const int oldHovered = hovered;
    hovered = -1;
    for (int i = 0; i < static_cast<int>(level.stars.size()); ++i) {
        const Star& star = level.stars[static_cast<size_t>(i)];
        // No break here: the last star near the mouse wins.
        if (std::abs(input.x - star.x) < HoverRadius && std::abs(input.y - star.y) < HoverRadius) hovered = i;
    }
    // Reported only when the mouse comes from no star at all; passing straight from one star to an
    // overlapping one is silent.
    if (oldHovered == -1 && hovered != -1) events.OnHoverStart();

    // The toggle flips on every playing tick, hovering or not, so a hovered star changes its
    // picture on every second tick.
    hoverToggle ^= 1;
    if (hoverToggle == 1 && hovered != -1) {
        Star& star = level.stars[static_cast<size_t>(hovered)];
        star.picture = (star.picture + 1) % StarPictures;
    }

    if (input.inMain) {
        rubberBand = true;
        // A click on a star ends a running help period. Any star but the next counts as wrong,
        // also one already joined, while a click on empty sky does nothing.
        if (input.leftPressed && hovered != -1) {
            helpTimer = 0;
            if (hovered == next) {
                events.OnGood();
                ++connected;
                ++next;
                // With 3 stars, clicking indexes 1 and 2 brings next to 3, which is past the last
                // star, so the figure is complete.
                if (next >= static_cast<int>(level.stars.size())) {
                    state = State::Revealing;
                    overHelp = rubberBand = false;
                    helpTimer = 0;
                    hovered = -1;
                    events.OnComplete();
                }
            } else {
                events.OnWrong();
            }
        }
    } else {
        rubberBand = false;
    }

    if (input.inHelp) {
        if (!overHelp) events.OnHelpHover();
        overHelp = true;
        if (input.leftPressed) {
            // Any value but 0 means help is running. A further click starts the period over and
            // has the number said again.
            helpTimer = 1;
            numberVoiceStarted = false;
            events.OnHelpClick();
        }
    } else {
        overHelp = false;
    }

    if (helpTimer != 0) {
        // The number waits until the "next number" voice has ended. OnHelpClick comes earlier in
        // the same tick, so a voice it starts is already seen here. next is an index, so next + 1
        // is the number of the star: 2 at the start of a level.
        if (!numberVoiceStarted && !events.NextNumberVoicePlaying()) {
            events.SayNumber(next + 1);
            numberVoiceStarted = true;
        }
        if (++helpTimer >= HelpTicks) helpTimer = 0;
    }
}

} // namespace sky
