// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "games/comets/comets_game.h"

#include <algorithm>
#include <cmath>

#include "resources/entry_values.h"
#include "resources/parser.h"
#include "resources/resource_path.h"
#include "base/exception.h"

namespace comets {

// Reads the comet game's rules from a script and plays its levels. Each LevelGrowth gives a number
// that rises with the level, rounded and held between 1 and its upper limit. StartLevel fixes
// these numbers for one level and launches the first comet; after that MoveCar places the car and
// shoots the net, while Tick tests for a catch, moves net and comet and decides the outcome.
int LevelGrowth::At(int level) const
{
    const double value = base + step * level;
    if (!std::isfinite(value)) return 1;
    // With base 3, step 0.5 and a limit of 10, level 3 gives 4.5, which rounds to 5. Clamping
    // first keeps the result within int.
    return static_cast<int>(std::lround(std::clamp(value, 1.0, static_cast<double>(most))));
}

namespace {

void ReadGrowth(Parser& parser, LevelGrowth& growth)
{
    // The script gives the base first and the step second.
    growth.base = ReadFloatValue(parser);
    growth.step = ReadFloatValue(parser);
}

} // namespace

CometsLevels ReadCometsLevels(Parser& parser)
{
    CometsLevels levels;
    CometsRules& rules = levels.rules;
    while (parser.OpenBranch()) {
        if (parser.TokenIs("levels")) levels.levelCount = ReadIntValue(parser);
        else if (parser.TokenIs("startlevel")) levels.startLevel = ReadIntValue(parser);
        else if (parser.TokenIs("lives")) rules.lives = std::clamp(ReadIntValue(parser), 0, CometsRules::MostLives);
        else if (parser.TokenIs("comets")) ReadGrowth(parser, rules.comets);
        else if (parser.TokenIs("speed")) ReadGrowth(parser, rules.cometSpeed);
        else if (parser.TokenIs("net")) ReadGrowth(parser, rules.netSpeed);
        // A branch with an unlisted name reads no value and comes straight here.
        parser.CloseBranch();
    }
    return levels;
}

std::string CometsLevelsPath() { return ResolveResource(ResourceKind::TextScript, "bitmaps\\comets\\levels"); }

CometsLevels LoadCometsLevels()
{
    const std::string path = CometsLevelsPath();
    Parser parser;
    if (!parser.Open(path)) throw Exception("Cannot read script file: %s", path.c_str());
    return ReadCometsLevels(parser);
}

void CometsGame::StartLevel(int n, const CometsRules& rules)
{
    level = n;
    cometSpeed = rules.cometSpeed.At(n);
    cometsLaunched = 0;
    cometsPerLevel = rules.comets.At(n);
    netVy = -static_cast<float>(rules.netSpeed.At(n));
    // Launch uses cometSpeed and adds to cometsLaunched, so both must be set before it.
    Launch();
    netX = NetIdleX;
    netY = NetIdleY;
    lives = rules.lives;
    startDelay = StartDelay;
}

void CometsGame::Launch()
{
    caught = false;
    ++cometsLaunched;
    cometY = static_cast<float>(75 + random() % 50);
    cometVy = static_cast<float>(random() % 10) * 0.1f;
    const bool fromLeft = random() % 2 != 0;
    cometX = fromLeft ? SkyLeft : SkyRight;
    const int spread = std::max(cometSpeed / 4, 1);
    // Adds less than a quarter of the speed: 12 becomes 12 to 14. Below 8 the spread is 1 and adds
    // nothing.
    const int speed = cometSpeed + random() % spread;
    cometVx = static_cast<float>(fromLeft ? speed : -speed);
}

void CometsGame::MoveCar(const CarInput& input, CometsEvents& events)
{
    if (input.mouseX >= 0 && input.mouseX <= MouseRight) carX = CarXFor(input.mouseX);
    // A new net needs the last one to have risen past FreeNetY, so there is only one at a time.
    if (input.leftPressed && netY < FreeNetY) {
        events.OnShot();
        netX = static_cast<float>(carX + NetOffsetX);
        netY = NetStartY;
    }
}

// There is no lower edge; a comet leaves by the sides or the top.
bool CometsGame::CometInSky() const { return cometX >= SkyLeft && cometX <= SkyRight && cometY >= SkyTop; }

CometsOutcome CometsGame::Tick(CometsEvents& events)
{
    // The catch box reaches as far down as the net rises in one tick, so that a fast net
    // cannot jump over a comet.
    const int left = static_cast<int>(netX) + CatchLeft;
    const int right = static_cast<int>(netX) + CatchRight;
    const int top = static_cast<int>(netY);
    const int bottom = static_cast<int>(netY) + std::abs(static_cast<int>(netVy)) + CatchExtra;
    const int x = static_cast<int>(cometX);
    const int y = static_cast<int>(cometY);
    if (!caught && x >= left && x <= right && y >= top && y <= bottom) {
        caught = true;
        events.OnCatch(cometX, cometY);
    }
    netY += netVy;
    if (startDelay > 0) {
        --startDelay;
    } else if (!caught) {
        cometX += cometVx;
        cometY += cometVy;
    } else {
        // A caught comet rises at the net's speed until it is out of the sky.
        cometY += netVy;
    }
    if (CometInSky()) return CometsOutcome::Playing;

    // Only a missed comet costs a life. With lives at 2 the third miss takes the count below zero
    // and loses.
    if (!caught && --lives < 0) return CometsOutcome::Lost;
    // Counts launches, caught or missed, so a level can be won with misses as long as lives last.
    if (cometsLaunched < cometsPerLevel) {
        Launch();
        return CometsOutcome::Playing;
    }
    return CometsOutcome::Won;
}

} // namespace comets
