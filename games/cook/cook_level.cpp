#include "games/cook/cook_level.h"

#include <cmath>
#include <cstdio>
#include <limits>

#include "resources/parser.h"
#include "resources/resource_path.h"
#include "shell/exception.h"

namespace cook {

namespace {

// A count from a real number, its fraction dropped; out of range values stop at the int's ends.
int ToCount(double value)
{
    if (std::isnan(value)) return 0;
    if (value >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (value <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

} // namespace

CookLevel ReadCookLevel(Parser& parser)
{
    CookLevel level;
    while (parser.OpenBranch()) {
        if (parser.TokenIs("plateFullSpeed")) level.plateFullSpeed = static_cast<float>(parser.NextFloat());
        else if (parser.TokenIs("plateEmptySpeed")) level.plateEmptySpeed = static_cast<float>(parser.NextFloat());
        else if (parser.TokenIs("pigHungrySpeed")) level.pigHungrySpeed = static_cast<float>(parser.NextFloat());
        else if (parser.TokenIs("pigEatingSpeed")) level.pigEatingSpeed = static_cast<float>(parser.NextFloat());
        else if (parser.TokenIs("pigEatingTime")) level.pigEatingTime = ToCount(parser.NextFloat());
        else if (parser.TokenIs("pigsToFeed")) level.pigsToFeed = ToCount(parser.NextFloat());
        else if (parser.TokenIs("pigsOnScreen")) level.pigsOnScreen = ToCount(parser.NextFloat());
        parser.CloseBranch();
    }
    return level;
}

std::string CookLevelPath(int level)
{
    char name[64];
    std::snprintf(name, sizeof name, "bitmaps\\cook\\level%02d", level);
    return ResolveResource(ResourceKind::TextScript, name);
}

bool CookLevelExists(int level)
{
    Parser parser;
    return parser.Open(CookLevelPath(level));
}

CookLevel LoadCookLevel(int level)
{
    const std::string path = CookLevelPath(level);
    Parser parser;
    if (!parser.Open(path)) throw Exception("Cannot read script file: %s", path.c_str());
    return ReadCookLevel(parser);
}

} // namespace cook
