// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "resources/parser.h"

#include <cerrno>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>

#include "base/ascii_name.h"
#include "base/exception.h"

namespace {

constexpr char Quote = '"';
// How much of a refused string an error message shows.
constexpr int ShownTokenLength = 40;

// The white space of the C locale, whatever locale the program runs in.
bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool IsParenthesis(char c)
{
    return c == '(' || c == ')';
}

} // namespace

Parser::~Parser()
{
    // getline allocates the buffer with malloc, so it must go back through free; it is null when
    // no line was ever read.
    std::free(lineBuffer);
}

bool Parser::Open(const std::string& path)
{
    // Closes a file opened earlier by this parser. A stream handed to the constructor is only let
    // go, since its caller closes it. The line buffer is kept for getline to use again.
    ownedFile.reset(std::fopen(path.c_str(), "r"));
    file = ownedFile.get();
    line = {};
    position = 0;
    token.clear();
    quoted = false;
    // A folder opens for reading too, and would read as an empty script.
    struct stat info {};
    if (file && (fstat(fileno(file), &info) != 0 || !S_ISREG(info.st_mode))) {
        ownedFile.reset();
        file = nullptr;
    }
    return file != nullptr;
}

// The line is a view into getline's buffer and holds only until the next read, which may move the
// buffer. Tokens are copies and outlive it.
bool Parser::ReadLine()
{
    if (!file) return false;
    ssize_t length = getline(&lineBuffer, &lineCapacity, file);
    if (length < 0) return false;
    std::string_view read(lineBuffer, static_cast<size_t>(length));
    // A zero byte ends the line's text, as it always did for the game's scripts.
    read = read.substr(0, read.find('\0'));
    // The "\n" has to go first: only then is the "\r" of "\r\n" the last character.
    if (!read.empty() && read.back() == '\n') read.remove_suffix(1);
    // Scripts saved on Windows end their lines in "\r\n".
    if (!read.empty() && read.back() == '\r') read.remove_suffix(1);
    line = read;
    return true;
}

void Parser::SetToken(size_t start, size_t end, bool isQuoted)
{
    // Checked before anything is stored, so the earlier token survives the exception. 1019
    // characters pass, 1020 do not.
    if (end - start > MaxTokenLength) {
        throw Exception("Parser: Token longer than %zu characters: '%.*s...'", MaxTokenLength,
                        ShownTokenLength, line.data() + start);
    }
    token.assign(line.substr(start, end - start));
    quoted = isQuoted;
}

bool Parser::Next()
{
    for (;;) {
        // Used-up lines, empty lines and the start of the file, where no line is read yet, all
        // take this path.
        if (position >= line.size()) {
            if (!ReadLine()) return false;
            position = 0;
            continue;
        }
        if (!IsBlank(line[position])) break;
        ++position;
    }

    size_t start = position;
    char c = line[start];
    // A parenthesis needs no space around it: "(key 3)" gives "(", "key", "3" and ")".
    if (IsParenthesis(c)) {
        ++position;
        SetToken(start, position, false);
        return true;
    }
    if (c == Quote) {
        // A string without its closing quote runs to the end of the line.
        size_t close = line.find(Quote, start + 1);
        size_t end = close == std::string_view::npos ? line.size() : close;
        // The quotes stay outside the token, so "" gives an empty one. The quoted mark keeps a
        // quoted "(" from counting as structure.
        SetToken(start + 1, end, true);
        // Steps over the closing quote, which would otherwise begin a new string.
        position = close == std::string_view::npos ? line.size() : close + 1;
        return true;
    }
    // A quote inside a bare word does not end it; only white space, a parenthesis or the line's
    // end does.
    while (position < line.size() && !IsBlank(line[position]) && !IsParenthesis(line[position])) {
        ++position;
    }
    SetToken(start, position, false);
    return true;
}

bool Parser::OpenBranch()
{
    // Looks at the current token before reading, because CloseBranch may already have read the
    // next entry's "(". Words between entries are skipped.
    while (!IsOpening()) {
        if (IsClosing()) return false;
        if (!Next()) return false;
    }
    if (!Next()) throw Exception("Parser: File corrupted!");
    return true;
}

// The entry's own "(" is already behind, so its end is where the closings first outnumber the
// openings. In "(a (b 1) 2)", started at "a", the counts are 1 and 1 after the inner entry, and
// the last ")" makes 2 against 1.
bool Parser::CloseBranch()
{
    int opened = 0;
    int closed = 0;
    for (;;) {
        // The current token is counted before reading on, since a reader may have stopped on a
        // parenthesis.
        if (IsOpening()) ++opened;
        if (IsClosing()) ++closed;
        if (closed > opened) return Next();
        if (!Next()) throw Exception("Parser: Cannot find closing branch!");
    }
}

bool Parser::TokenIs(std::string_view word) const
{
    return SameNameIgnoringCase(token, word);
}

int Parser::NextInt()
{
    if (!Next()) throw Exception("Parser: Int expected!");
    // A ")" met here converts to 0 like any other text without a number; ReadIntValue is the
    // variant that stops at it.
    return ToInt(token);
}

double Parser::NextFloat()
{
    if (!Next()) throw Exception("Parser: Float expected!");
    return ToFloat(token);
}

std::string Parser::NextString(size_t maxLength)
{
    if (!Next()) throw Exception("Parser: String expected!");
    return TokenText(maxLength);
}

std::string Parser::TokenText(size_t maxLength) const
{
    if (token.size() > maxLength) {
        throw Exception("Parser: String longer than %zu characters: '%.*s...'", maxLength,
                        ShownTokenLength, token.c_str());
    }
    return token;
}

int Parser::ToInt(const std::string& text)
{
    // Stops at the first character that is not part of the number: "12abc" gives 12, "abc" gives
    // 0. strtol itself clamps to the range of long; the tests below narrow that to int.
    long value = std::strtol(text.c_str(), nullptr, 10);
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

double Parser::ToFloat(const std::string& text)
{
    double value = std::strtod(text.c_str(), nullptr);
    // Must come before the range tests: comparisons with a NaN are false, so it would pass both.
    // An infinity is caught by them and clamped.
    if (std::isnan(value)) return 0.0;
    if (value > FLT_MAX) return FLT_MAX;
    if (value < -FLT_MAX) return -FLT_MAX;
    return value;
}
