#include "games/pipe/pipe_level.h"

#include "base/exception.h"
#include "resources/parser.h"

namespace plumber {

namespace {

int ReadInt(Parser& parser)
{
    const int value = parser.NextInt();
    // "(length)" has no value either: the group's own ")" came instead.
    if (parser.TokenIsParenthesis()) throw Exception("Parser: Int expected!");
    return value;
}

void Check(bool good, const char* what, const std::string& path)
{
    if (!good) throw Exception("Bad pipe level - %s: %s", what, path.c_str());
}

} // namespace

PipeLevel ReadPipeLevel(Parser& parser, const std::string& path)
{
    PipeLevel level;
    while (parser.OpenBranch()) {
        if (parser.TokenIs("ascreen")) {
            parser.NextString();
            if (parser.TokenIsParenthesis()) throw Exception("Parser: String expected!");
            level.hasScene = true;
        } else if (parser.TokenIs("segmentwidth")) {
            level.segmentWidth = ReadInt(parser);
        } else if (parser.TokenIs("length")) {
            level.length = ReadInt(parser);
        } else if (parser.TokenIs("randmin")) {
            level.randMin = ReadInt(parser);
        } else if (parser.TokenIs("randmax")) {
            level.randMax = ReadInt(parser);
        } else if (parser.TokenIs("minspeed")) {
            level.minSpeed = ReadInt(parser);
        } else if (parser.TokenIs("maxspeed")) {
            level.maxSpeed = ReadInt(parser);
        }
        parser.CloseBranch();
    }
    Check(level.segmentWidth >= 1, "segmentwidth must be 1 or more", path);
    Check(level.length >= 1 && level.length <= MaxSegments, "length must be 1 to 1024", path);
    Check(level.randMax >= 1, "randmax must be 1 or more", path);
    Check(level.minSpeed >= 1 && level.maxSpeed >= 1, "minspeed and maxspeed must be 1 or more", path);
    return level;
}

const LevelFiles PipeLevels(ResourceKind::TextScript, "bitmaps\\pipe\\level%02d");

std::string PipeLevelPath(int level) { return PipeLevels.Path(level); }

bool PipeLevelExists(int level) { return PipeLevels.Exists(level); }

PipeLevel LoadPipeLevel(int level)
{
    Parser parser;
    PipeLevels.Open(level, parser);
    return ReadPipeLevel(parser, PipeLevelPath(level));
}

} // namespace plumber
