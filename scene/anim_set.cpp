// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scene/anim_set.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "graphics/bitmap_cache.h"
#include "base/ascii_name.h"
#include "resources/parser.h"
#include "base/exception.h"

namespace {

constexpr const char* DefaultModeName = "default";

int16_t ClampToInt16(long long value)
{
    // Saturates instead of wrapping: 40000 becomes 32767, where a plain cast would give a negative
    // number.
    return static_cast<int16_t>(std::clamp<long long>(value, INT16_MIN, INT16_MAX));
}

// A real number from the file, truncated toward zero, within the 16 bits a chunk holds.
int16_t ClampRealToInt16(double value)
{
    // The clamp comes first because converting a double outside the 16-bit range is undefined. For
    // example, -2.7 gives -2 and 40000.5 gives 32767.
    return static_cast<int16_t>(std::trunc(std::clamp<double>(value, INT16_MIN, INT16_MAX)));
}

// One printf integer conversion, taken apart so that only a checked form is ever formatted.
struct IntConversion {
    std::string format; // "%" flags width precision conversion
    bool isUnsigned = false;
};

[[noreturn]] void ThrowBadPattern(const std::string& pattern, const std::string& path)
{
    throw Exception("Bad bmp_mask name pattern \"%.60s\" in Anim File: %s (it needs one number such as %%02d)",
                    pattern.c_str(), path.c_str());
}

// Reads the digits of a width or precision at `at`; false when the number is too wide.
bool SkipSmallNumber(const std::string& pattern, size_t& at)
{
    int value = 0;
    while (at < pattern.size() && pattern[at] >= '0' && pattern[at] <= '9') {
        value = value * 10 + (pattern[at] - '0');
        // Tested after every digit, so a long run of digits stops before the int can overflow. No
        // digits at all is fine, since width and precision are optional.
        if (value > AnimSet::MaxPatternWidth) return false;
        ++at;
    }
    return true;
}

// Splits the pattern into literal text around its one conversion; "%%" becomes "%".
void ParsePattern(const std::string& pattern, const std::string& path, std::string& before, IntConversion& conversion,
                  std::string& after)
{
    // The pattern "run%02d_a" leaves "run" in before, "%02d" in the conversion and "_a" in after.
    // The flag picks the side that literal text goes to and also catches a second conversion.
    bool found = false;
    for (size_t at = 0; at < pattern.size(); ++at) {
        std::string& text = found ? after : before;
        if (pattern[at] != '%') {
            text += pattern[at];
            continue;
        }
        size_t start = at++;
        if (at < pattern.size() && pattern[at] == '%') {
            text += '%';
            continue;
        }
        // The formatter passes exactly one number, so a second conversion would read an argument
        // that is not there.
        if (found) ThrowBadPattern(pattern, path);
        while (at < pattern.size() && std::string_view("-+ #0").find(pattern[at]) != std::string_view::npos) ++at;
        if (!SkipSmallNumber(pattern, at)) ThrowBadPattern(pattern, path);
        if (at < pattern.size() && pattern[at] == '.') {
            ++at;
            if (!SkipSmallNumber(pattern, at)) ThrowBadPattern(pattern, path);
        }
        // Only conversions that take a plain int or unsigned may pass. "%s", "%ld", "%*d" and a
        // "%" at the very end are refused here, as they would not match the argument that is
        // passed.
        if (at >= pattern.size() || std::string_view("diouxX").find(pattern[at]) == std::string_view::npos) {
            ThrowBadPattern(pattern, path);
        }
        conversion.format = pattern.substr(start, at - start + 1);
        // The letters u, o, x and X expect an unsigned argument; FormatFramePattern uses this flag
        // to pass the matching type.
        conversion.isUnsigned = pattern[at] != 'd' && pattern[at] != 'i';
        found = true;
    }
    if (!found) ThrowBadPattern(pattern, path);
}

// The anm key colour comes as three ints; the colour keeps their low bytes.
TgaColor ReadKeyColor(Parser& parser)
{
    int red = parser.NextInt();
    int green = parser.NextInt();
    int blue = parser.NextInt();
    // The casts wrap rather than saturate: 300 becomes 44 and -1 becomes 255.
    return TgaColor { static_cast<uint8_t>(red), static_cast<uint8_t>(green), static_cast<uint8_t>(blue) };
}

// The key colour of the frames of one bmp or bmp_mask entry: green unless a nested ckey says.
TgaColor ReadFrameOptions(Parser& parser)
{
    TgaColor key = DefaultTgaKeyColor;
    // Every nested branch is opened and closed, known or not, so the parser ends up back in the
    // entry itself. If several ckey branches are given, the last one counts.
    while (parser.OpenBranch()) {
        if (parser.TokenIs("ckey")) key = ReadKeyColor(parser);
        parser.CloseBranch();
    }
    return key;
}

void CheckFrameRoom(size_t have, long long adding, const std::string& path)
{
    // Summed in 64 bits, since a range from the file may span the whole int range. Exactly
    // MaxFrames is still accepted.
    if (static_cast<long long>(have) + adding > AnimSet::MaxFrames) {
        throw Exception("Too many frames in Anim File (at most %d): \n%s", AnimSet::MaxFrames, path.c_str());
    }
}

// Puts the global key colour back however the loading ends.
class KeyColorScope {
public:
    // Load changes the global for each frame, and acquiring a bitmap may throw in between; the
    // destructor restores the saved colour in that case as well.
    KeyColorScope() : saved(TgaKeyColor) {}
    ~KeyColorScope() { TgaKeyColor = saved; }
    KeyColorScope(const KeyColorScope&) = delete;
    KeyColorScope& operator=(const KeyColorScope&) = delete;

private:
    TgaColor saved;
};

} // namespace

std::string FormatFramePattern(const std::string& pattern, int number, const std::string& path)
{
    std::string before;
    std::string after;
    IntConversion conversion;
    ParsePattern(pattern, path, before, conversion, after);
    // Wide enough for the widest accepted width or precision and any int.
    char digits[AnimSet::MaxPatternWidth + 32];
    // The pattern "run%02d" with number 7 gives "run07". Only the number goes through the fixed
    // buffer; the literal text, which may have any length, is joined on afterwards.
    if (conversion.isUnsigned) {
        std::snprintf(digits, sizeof digits, conversion.format.c_str(), static_cast<unsigned>(number));
    } else {
        std::snprintf(digits, sizeof digits, conversion.format.c_str(), number);
    }
    return before + digits + after;
}

// The same parse as in FormatFramePattern with the result dropped. Read calls it up front, so a
// bad pattern is reported even when its number range is empty.
void CheckFramePattern(const std::string& pattern, const std::string& path)
{
    std::string before;
    std::string after;
    IntConversion conversion;
    ParsePattern(pattern, path, before, conversion, after);
}

AnimSet::~AnimSet()
{
    ReleaseFrames();
}

void AnimSet::ReleaseFrames()
{
    // Gives back one reference for each Acquire made in Load; clearing the list then keeps a
    // second call from releasing the same frames again.
    for (Bitmap* frame : frames) bitmapCache.Release(frame);
    frames.clear();
}

int AnimSet::FindMode(std::string_view name) const
{
    // Only the first modeCount slots are in use, and the index returned is the one ReadMode writes
    // to.
    for (int i = 0; i < modeCount; ++i) {
        if (SameNameIgnoringCase(modes[i].name, name)) return i;
    }
    return -1;
}

void AnimSet::Load(const std::string& path)
{
    ReleaseFrames();
    Parser parser;
    if (!parser.Open(path)) throw Exception("Cannot Load Anim File: %s", path.c_str());
    // The whole file is parsed before any bitmap is acquired, so a syntax or limit error leaves
    // the set without frames rather than with half of them.
    std::vector<AnimFrameSource> sources = Read(parser, path);
    KeyColorScope keepKeyColor;
    frames.reserve(sources.size());
    for (const AnimFrameSource& source : sources) {
        // A bitmap already in the cache is shared and keeps the key colour it was loaded with.
        TgaKeyColor = source.keyColor;
        // The key colour is handed over through the global, so it has to be set right before each
        // call. Frames acquired before a failure are already in the list and are released by the
        // next Load or the destructor.
        frames.push_back(bitmapCache.Acquire(source.bitmapName.c_str()));
    }
}

std::vector<AnimFrameSource> AnimSet::Read(Parser& parser, const std::string& path)
{
    std::vector<AnimFrameSource> sources;
    int defaultSpeed = 0;
    while (parser.OpenBranch()) {
        if (parser.TokenIs("speed")) {
            // The speed is used only for the mode added after the loop, so it may stand anywhere
            // in the file, and the last one counts.
            defaultSpeed = ClampRealToInt16(parser.NextFloat());
        } else if (parser.TokenIs("bmp")) {
            std::string name = parser.NextString();
            ReadFrame(parser, name, sources, path);
        } else if (parser.TokenIs("bmp_mask")) {
            int first = parser.NextInt();
            int last = parser.NextInt();
            std::string pattern = parser.NextString();
            CheckFramePattern(pattern, path);
            TgaColor key = ReadFrameOptions(parser);
            // A range that runs backward adds no frames. Numbers 1 to 12 add 12 - 1 + 1 = 12, and
            // the room for all of them is checked before the first is made.
            if (first <= last) {
                CheckFrameRoom(sources.size(), static_cast<long long>(last) - first + 1, path);
                // The counter is 64 bits wide because an int could not step past a last number of
                // INT_MAX, and the loop would not end properly.
                for (long long i = first; i <= last; ++i) {
                    sources.push_back(AnimFrameSource { FormatFramePattern(pattern, static_cast<int>(i), path), key });
                }
            }
        } else if (parser.TokenIs("anim")) {
            ReadMode(parser, path);
        }
        parser.CloseBranch();
    }
    // Done after the whole file is read, because the frame count is known only then and a
    // "default" mode written in the file takes precedence.
    if (FindMode(DefaultModeName) < 0) AddDefaultMode(static_cast<int>(sources.size()), defaultSpeed, path);
    return sources;
}

void AnimSet::ReadFrame(Parser& parser, const std::string& bitmapName, std::vector<AnimFrameSource>& sources,
                        const std::string& path)
{
    TgaColor key = ReadFrameOptions(parser);
    CheckFrameRoom(sources.size(), 1, path);
    sources.push_back(AnimFrameSource { bitmapName, key });
}

void AnimSet::ReadMode(Parser& parser, const std::string& path)
{
    std::string name = parser.NextString(MaxModeNameLength);
    int index = FindMode(name);
    // A name already known, letter case aside, goes on using its slot and does not count toward
    // the limit again.
    if (index < 0) {
        if (modeCount >= MaxFileModes) throw Exception("Too many animations in Anim File: \n%s", path.c_str());
        index = modeCount++;
        modes[index].name = name;
    }
    AnimMode& mode = modes[index];
    int chunk = 0;
    while (parser.OpenBranch()) {
        if (parser.TokenIs("loop")) {
            if (chunk >= AnimMode::MaxChunks) {
                throw Exception("Too many anim_chunk in Anim File: \n%s", path.c_str());
            }
            int16_t first = ClampToInt16(parser.NextInt());
            int16_t last = ClampToInt16(parser.NextInt());
            // The absolute value is taken in 64 bits, since that of INT_MIN does not fit an int.
            // The result lies between 0 and 32767, so the negation below fits 16 bits too.
            int16_t speed = ClampToInt16(std::llabs(static_cast<long long>(parser.NextInt())));
            int16_t repeat = ClampToInt16(parser.NextInt());
            // The direction comes from the frames, whatever sign the file wrote.
            if (first > last) speed = static_cast<int16_t>(-speed);
            mode.chunks[chunk++] = AnimChunk { first, last, speed, repeat };
        }
        parser.CloseBranch();
    }
}

void AnimSet::AddDefaultMode(int frameCount, int speed, const std::string& path)
{
    // The added mode needs a slot of its own, so a file that fills all of them without naming a
    // "default" fails here.
    if (modeCount >= MaxFileModes) throw Exception("Too many animations in Anim File: \n%s", path.c_str());
    AnimMode& mode = modes[modeCount++];
    mode.name = DefaultModeName;
    // One chunk over all frames: 12 frames give first 0 and last 11. Past 32768 frames the last
    // index would stop at 32767.
    mode.chunks[0] = AnimChunk { 0, ClampToInt16(frameCount - 1), ClampToInt16(speed), 0 };
}
