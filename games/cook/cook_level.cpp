// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "games/cook/cook_level.h"

#include <cmath>
#include <limits>
#include <utility>

#include "resources/entry_values.h"
#include "graphics/display.h"
#include "resources/parser.h"
#include "games/kit/level_files.h"
#include "base/exception.h"

namespace cook {

namespace {

// A screen's width a tick.
constexpr float MaxSpeed = Display::Width;

// A count from a real number, its fraction dropped; out of range values stop at the int's ends.
int ToCount(double value)
{
    if (std::isnan(value)) return 0;
    if (value >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (value <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

} // namespace

CookLevel ReadCookLevel(Parser& parser, const CookLevel& before)
{
    CookLevel level = before;
    while (parser.OpenBranch()) {
        if (parser.TokenIs("plateFullSpeed")) level.plateFullSpeed = static_cast<float>(ReadFloatValue(parser));
        else if (parser.TokenIs("plateEmptySpeed")) level.plateEmptySpeed = static_cast<float>(ReadFloatValue(parser));
        else if (parser.TokenIs("pigHungrySpeed")) level.pigHungrySpeed = static_cast<float>(ReadFloatValue(parser));
        else if (parser.TokenIs("pigEatingSpeed")) level.pigEatingSpeed = static_cast<float>(ReadFloatValue(parser));
        else if (parser.TokenIs("pigEatingTime")) level.pigEatingTime = ToCount(ReadFloatValue(parser));
        else if (parser.TokenIs("pigsToFeed")) level.pigsToFeed = ToCount(ReadFloatValue(parser));
        else if (parser.TokenIs("pigsOnScreen")) level.pigsOnScreen = ToCount(ReadFloatValue(parser));
        parser.CloseBranch();
    }
    // Pigs and plates move by these every tick and are drawn where they got to: a speed
    // backwards or beyond the screen sends them on past the ends of the int.
    const std::pair<const char*, float> speeds[] = { { "plateFullSpeed", level.plateFullSpeed },
                                                     { "plateEmptySpeed", level.plateEmptySpeed },
                                                     { "pigHungrySpeed", level.pigHungrySpeed },
                                                     { "pigEatingSpeed", level.pigEatingSpeed } };
    for (const auto& [name, speed] : speeds) {
        if (!(speed >= 0.0f && speed <= MaxSpeed)) {
            throw Exception("Bad cook level - %s %g is not 0 to %g pixels a tick", name, static_cast<double>(speed), static_cast<double>(MaxSpeed));
        }
    }
    return level;
}

const LevelFiles& CookLevelFiles()
{
    static const LevelFiles files(ResourceKind::TextScript, "bitmaps\\cook\\level%02d");
    return files;
}

std::string CookLevelPath(int level) { return CookLevelFiles().Path(level); }

bool CookLevelExists(int level) { return CookLevelFiles().Exists(level); }

CookLevel LoadCookLevel(int level, const CookLevel& before)
{
    Parser parser;
    CookLevelFiles().Open(level, parser);
    return ReadCookLevel(parser, before);
}

} // namespace cook
